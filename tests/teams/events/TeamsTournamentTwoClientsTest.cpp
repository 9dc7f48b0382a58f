// Two game clients of one team on one game server over loopback, each with its own connection and the
// tournament's own network class: entering, crowns from both, the standings each of them fetches, and the
// server's refusals (too small a team, no team, an event never joined, a score out of bounds or out of time).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../network/requests/TeamRequestsFixture.h"
#include "platform/backend/WireClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server_host/BackendHttpServer.h"
#include "teams/TeamsTournamentNetwork.h"

namespace tilvane::teams {
namespace {

// The server and both clients are built with this one key, so their connections agree on it.
constexpr const char* kServerKey = "tournament-server-key";
// The last test writes this number as a literal 3 in its raw payload, so the two must change
// together.
constexpr int kEvent = 3;

// Each client resolves its network class from a child container with its own server data and
// request sender. Bindings made here stay apart from the other client's, so a request goes out
// over this client's connection and session; whatever is not bound here comes from the parent.
struct Client {
  Client(di::DiContainer& parent, const backend::ServerAddress& address)
      : wire(std::make_shared<backend::WireClient>(address, kServerKey, 5.0)), scope(&parent) {
    scope.Bind<server::ServerData>().AsSingle();
    scope.Bind<server::BackendRequestSender>().AsSingle();
    scope.Bind<TeamsTournamentNetwork>().AsSingle();
  }
  TeamsTournamentNetwork& Network() { return scope.Resolve<TeamsTournamentNetwork>(); }
  std::shared_ptr<backend::WireClient> wire;
  backend::Session session;
  di::DiContainer scope;
};

class TeamsTournamentTwoClientsTest : public testing::TeamRequestsTest {
 protected:
  // Port 0 lets the system choose a free port, so the address can be built only once the server
  // exists. The server works on the fixture's own backend, which is why groups created directly on
  // the backend are visible to both clients.
  TeamsTournamentTwoClientsTest() : server(*backend, kServerKey, "127.0.0.1", 0) {
    const backend::ServerAddress address{"http", "127.0.0.1", server.Port()};
    a = std::make_unique<Client>(run->container, address);
    b = std::make_unique<Client>(run->container, address);
    SignIn(*a, "Guest-aaaaaaaaaaaaaaaa", "ann");
    SignIn(*b, "Guest-bbbbbbbbbbbbbbbb", "bob");
  }
  // The clients go first, so their connections are released while the server is still running.
  ~TeamsTournamentTwoClientsTest() override {
    a.reset();
    b.reset();
    server.Stop();
  }
  // The answers travel over a real connection, so frames alone are not enough: the 1 ms sleep
  // gives the server real time to reply between them. The limit is 3000 rounds, at least 3
  // seconds. The condition is evaluated many times and once more at the end, so it must have no
  // side effects.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void SignIn(Client& c, const std::string& id, const std::string& name) {
    auto task = c.wire->AuthenticateAsync(backend::Credential::Custom(id), name, true);
    ASSERT_TRUE(Until([&] { return task.IsCompleted(); }));
    c.session = task.Result();
    // The request sender works from this data, so the connection and session must be in place
    // before the client's first tournament call.
    auto& data = c.scope.Resolve<server::ServerData>();
    data.Client = c.wire;
    data.Session = c.session;
  }
  // The first member creates the group and so becomes its leader, and the loop skips it. The list
  // must not be empty, because its front is read without a check.
  std::string Team(const std::string& name, const std::vector<Client*>& members) {
    backend::GroupCreate create;
    create.Name = name;
    create.Open = true;
    const backend::Group group = backend->CreateGroupAsServer(members.front()->session.UserId, create, "{}");
    for (Client* member : members)
      if (member != members.front())
        backend->SetGroupMemberAsServer(group.Id, member->session.UserId, backend::GroupMemberState::Member);
    return group.Id;
  }
  // A negative startsIn puts the start in the past: -600 is an event that began ten minutes ago,
  // and 3600 one that begins in an hour.
  FetchTeamsTournamentDataPayloadDTO Payload(int number = kEvent, std::int64_t startsIn = -600) {
    const std::int64_t now = harness.Clock().UnixSeconds();
    return {.size = 50, .number = number, .startTime = now + startsIn, .endTime = now + 30 * 86400};
  }
  std::optional<JoinTeamsTournamentErrorResponse> Join(Client& c) { return Join(c, Payload()); }
  std::optional<JoinTeamsTournamentErrorResponse> Join(Client& c, FetchTeamsTournamentDataPayloadDTO payload) {
    // The outer optional tells whether a callback has come, the inner one which error it brought.
    // Success is an outer value holding an empty inner one. After a timeout the method returns
    // GeneralError, so a missing answer cannot pass for a successful join.
    std::optional<std::optional<JoinTeamsTournamentErrorResponse>> result;
    async::Forget(c.Network().JoinTeamToTournament(
        [&] { result.emplace(); }, [&](JoinTeamsTournamentErrorResponse e) { result.emplace(e); }, false, payload));
    EXPECT_TRUE(Until([&] { return result.has_value(); }));
    return result.value_or(JoinTeamsTournamentErrorResponse::GeneralError);
  }
  bool Submit(Client& c, int score, int number = kEvent) {
    std::optional<bool> ok;
    async::Forget(c.Network().SubmitTeamsTournamentScore(score, number, [&] { ok = true; },
                                                         [&](SubmitTeamsTournamentErrorResponse) { ok = false; }));
    EXPECT_TRUE(Until([&] { return ok.has_value(); }));
    return ok.value_or(false);
  }
  std::optional<FetchTeamsTournamentDataResponseDTO> Fetch(Client& c) {
    std::optional<FetchTeamsTournamentDataResponseDTO> reply;
    bool failed = false;
    // A refusal and a timeout both leave the reply empty; the timeout also fails the expectation
    // below.
    async::Forget(c.Network().FetchTeamsTournamentData([&](FetchTeamsTournamentDataResponseDTO r) { reply = r; },
                                                       [&](FetchTeamTournamentPlayersErrorResponse) { failed = true; },
                                                       false, Payload()));
    EXPECT_TRUE(Until([&] { return reply.has_value() || failed; }));
    return reply;
  }

  server_host::BackendHttpServer server;
  std::unique_ptr<Client> a, b;
};

TEST_F(TeamsTournamentTwoClientsTest, CrownsOfBothMembersCountForTheTeamAndEachSeesItselfAsTheOwner) {
  const std::string team = Team("Cedar", {a.get(), b.get()});
  ASSERT_EQ(Join(*a), std::nullopt);
  ASSERT_EQ(Join(*b), std::nullopt) << "joining again keeps the team's place";
  harness.Clock().AdvanceSeconds(5);
  // Three separate submissions of 1, two from the first client and one from the second, should add
  // up to 3 for the team and stay 2 and 1 for the players.
  ASSERT_TRUE(Submit(*a, 1));
  ASSERT_TRUE(Submit(*a, 1));
  // The last submit's time, within the frames it takes (the harness clock moves while the answer comes).
  const std::int64_t submitStart = harness.Clock().UnixSeconds();
  ASSERT_TRUE(Submit(*b, 1));
  const std::int64_t submitEnd = harness.Clock().UnixSeconds();

  // Both clients must get the same totals and player order. Only the owner flag on the player rows
  // differs, as it depends on whose session fetched them.
  for (Client* viewer : {a.get(), b.get()}) {
    const auto reply = Fetch(*viewer);
    ASSERT_TRUE(reply);
    ASSERT_FALSE(reply->aroundMyOwnTeams.empty());
    const auto own = std::find_if(reply->aroundMyOwnTeams.begin(), reply->aroundMyOwnTeams.end(),
                                  [](const auto& r) { return r.IsOwnerRecord; });
    ASSERT_NE(own, reply->aroundMyOwnTeams.end());
    EXPECT_EQ(own->Id, team);
    EXPECT_EQ(own->MedalAmount, "3");
    EXPECT_EQ(own->Ranking, 1);
    EXPECT_EQ(json::GetString(*json::Parse(own->Metadata), "teamName"), "Cedar");
    ASSERT_EQ(reply->players.size(), 2u);
    EXPECT_EQ(reply->players[0].Id, a->session.UserId);
    EXPECT_EQ(reply->players[0].MedalAmount, "2");
    EXPECT_EQ(reply->players[0].Ranking, 1);
    EXPECT_EQ(reply->players[1].Id, b->session.UserId);
    EXPECT_EQ(reply->players[1].MedalAmount, "1");
    for (const auto& row : reply->players)
      EXPECT_EQ(row.IsOwnerRecord, row.Id == viewer->session.UserId) << "the owner flag marks the fetching player";
    // The first client is listed first in Team, so it leads the group, and its row must say so.
    EXPECT_TRUE(json::GetBool(*json::Parse(reply->players[0].Metadata), "isLeader"));
    EXPECT_EQ(reply->teamsTournamentSpecs.recordsAroundOwner, 5);
  }
  // The submit also leaves its time in the group's metadata, and the last submit is the one that
  // counts. It is compared with a range because the clock moves on while the answer is awaited.
  const auto group = backend->ReadGroupAsServer(team);
  ASSERT_TRUE(group);
  const std::int64_t lastSubmitted = json::GetInt64(*json::Parse(group->Metadata), "lastScoreSubmitted");
  EXPECT_GE(lastSubmitted, submitStart);
  EXPECT_LE(lastSubmitted, submitEnd);
}

TEST_F(TeamsTournamentTwoClientsTest, TheServerRefusesSmallTeamsPlayersWithoutATeamAndBadSubmissions) {
  // The order of the steps matters: the second client has no team yet, and the first is still
  // alone in its team. Once the group has two members the same join succeeds.
  EXPECT_EQ(Join(*b), JoinTeamsTournamentErrorResponse::UserNotInAnyTeam);
  Team("Solo", {a.get()});
  EXPECT_EQ(Join(*a), JoinTeamsTournamentErrorResponse::TeamDoesNotHaveEnoughMembers);
  EXPECT_FALSE(Submit(*a, 1)) << "the team never joined the event";
  EXPECT_FALSE(Fetch(*a)) << "nor can it fetch it";

  // "Solo" is the only group on this backend, so the front of the list is that team.
  backend->SetGroupMemberAsServer(backend->ServerGroupsAsServer().front().Id, b->session.UserId,
                                  backend::GroupMemberState::Member);
  ASSERT_EQ(Join(*a), std::nullopt);
  EXPECT_FALSE(Submit(*a, -2)) << "a negative score";
  EXPECT_FALSE(Submit(*a, 1, kEvent + 1)) << "another event";
  // Joining ahead of the start is allowed, so the refusal that follows comes from the event's time
  // and not from a missing entry.
  ASSERT_EQ(Join(*a, Payload(kEvent + 2, 3600)), std::nullopt);
  EXPECT_FALSE(Submit(*a, 1, kEvent + 2)) << "before the event's start";
  ASSERT_TRUE(Submit(*a, 4));
  // The second client never asked to join, yet it can fetch, because the entry belongs to the
  // team. The total of 4 shows that none of the refused scores was added.
  const auto reply = Fetch(*b);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->topTeams.at(0).MedalAmount, "4") << "only the accepted submission counted";
}

TEST_F(TeamsTournamentTwoClientsTest, TheTeamComesFromTheSessionNeverFromThePayload) {
  const std::string cedar = Team("Cedar", {a.get(), b.get()});
  ASSERT_EQ(Join(*a), std::nullopt);
  const std::string stranger = NewUser("device-stranger").AuthToken;
  // The call goes straight to the backend because the tournament's network class sends just a
  // score and an event number. The payload names a team that has joined and an event that is
  // running, so the sender's lack of a team is what leads to the refusal.
  const auto reply = backend->Rpc(stranger, TeamRPCIDs::SubmitTeamTournamentScore,
                                  R"({"score":50,"number":3,"teamId":")" + cedar + R"("})");
  EXPECT_NE(reply.Payload.find(R"("success":false)"), std::string::npos);
  const auto standings = Fetch(*a);
  ASSERT_TRUE(standings);
  // The team is the only one in the event and still has 0, so the 50 was not credited to the team
  // named in the payload.
  EXPECT_EQ(standings->topTeams.at(0).MedalAmount, "0");
}

}  // namespace
}  // namespace tilvane::teams
