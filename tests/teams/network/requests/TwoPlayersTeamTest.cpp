// Two players on one game server over loopback, each with the game's own team requests, connection and
// team state: a closed team is asked to join, the request is answered by its leader only, members are
// listed with their level and presence, a member is removed, and names and one-team rules hold.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TeamRequestsFixture.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "server_host/BackendHttpServer.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/network/requests/EditTeamNetwork.h"
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/JoinRequestNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/KickUserNetwork.h"
#include "teams/state/UserMetaDataNetwork.h"

namespace tilvane::teams {
namespace {

// Plays one long story between two clients, in which each step relies on the membership the
// previous ones left at the server. The fixture starts an HTTP server over the embedded backend,
// gives each player a container of its own and signs both in. Requests are then started without
// waiting, and Until runs frames until their callbacks have spoken. The key below is given to the
// server and to both clients, so the two sides agree on it.
constexpr const char* kServerKey = "two-players-server-key";

// One player's game: its own connection (a guest account over the wire), request sender, team state and
// requests, in a scope of its own over the shared run.
struct Player {
  // The scope is a child of the shared container. Binding the server data, the sender and the team
  // state here gives each player a private set; SignIn relies on that to store a different client
  // and session for each of them.
  Player(di::DiContainer& parent, const backend::ServerAddress& address, const TeamConfig& config,
         const app::BadWordsData& words, ITeamLoadingOverlay& overlay)
      : wire(std::make_shared<backend::WireClient>(address, kServerKey, 5.0)), scope(&parent) {
    scope.Bind<server::ServerData>().AsSingle();
    scope.Bind<server::BackendRequestSender>().AsSingle();
    scope.Bind<TeamConfig>().FromInstance(config);
    scope.Bind<app::BadWordsData>().FromInstance(words);
    scope.Bind<ITeamLoadingOverlay>().FromInstance(overlay);
    scope.Bind<di::SignalBus>().AsSingle();
    scope.BindInterfacesAndSelfTo<BadWordsFilterManager>().AsSingle();
    scope.Bind<NakamaUtils>().AsSingle();
    scope.BindInterfacesAndSelfTo<TeamGeneralData>().AsSingle();
    scope.Bind<PlayerTeamCurrentData>().AsSingle();
    scope.Bind<TeamLoadingManager>().AsSingle();
    scope.Bind<GeneralTeamNetworkManager>().AsSingle();
    scope.Bind<IJoinedTeamNetwork>().To<JoinedTeamNetwork>().AsSingle();
    scope.Bind<CreateTeamNetwork>().AsSingle();
    scope.Bind<JoinTeamNetwork>().AsSingle();
    scope.Bind<JoinRequestNetwork>().AsSingle();
    scope.Bind<GetAnyTeamInfoNetwork>().AsSingle();
    scope.Bind<GetMembersNetwork>().AsSingle();
    scope.Bind<KickUserNetwork>().AsSingle();
    scope.Bind<EditTeamNetwork>().AsSingle();
    scope.Bind<IUserMetaDataNetwork>().To<UserMetaDataNetwork>().AsSingle();
    scope.Resolve<di::SignalBus>().DeclareSignal<TeamLoading>();
    // The filter is initialised before the team state, in the same order as in the base fixture.
    scope.Resolve<BadWordsFilterManager>().Initialize();
    scope.Resolve<TeamGeneralData>().Initialize();
  }
  template <class T>
  T& Get() {
    return scope.Resolve<T>();
  }
  // Shared with the player's server data, which receives the same pointer in SignIn.
  std::shared_ptr<backend::WireClient> wire;
  backend::Session session;
  // Empty unless a test opens a connection, so it must be checked before it is closed.
  std::unique_ptr<backend::ISocket> socket;
  // Declared last and so destroyed first: the requests and state inside go while the connection
  // and session still exist.
  di::DiContainer scope;
};

class TwoPlayersTeamTest : public testing::TeamRequestsTest {
 protected:
  // Port 0 lets the system pick a free port, so the address can only be put together from
  // server.Port() once the server is built.
  TwoPlayersTeamTest() : server(*backend, kServerKey, "127.0.0.1", 0) {
    const backend::ServerAddress address{"http", "127.0.0.1", server.Port()};
    // Both players get the fixture's config, word list and overlay, so a change to one of these
    // concerns both.
    a = std::make_unique<Player>(run->container, address, config, words, overlay);
    b = std::make_unique<Player>(run->container, address, config, words, overlay);
    SignIn(*a, "Guest-aaaaaaaaaaaaaaaa", "ann");
    SignIn(*b, "Guest-bbbbbbbbbbbbbbbb", "bob");
  }
  // The order matters: sockets close while the server can still answer, the clients go next, and
  // the server stops last. Wait still runs frames here, which works because the base fixture is
  // destroyed after this body.
  ~TwoPlayersTeamTest() override {
    for (Player* p : {a.get(), b.get()})
      if (p->socket) Wait(p->socket->CloseAsync());
    a.reset();
    b.reset();
    server.Stop();
  }
  // Runs frames (real time passes for the network) until `done`.
  bool Until(const std::function<bool()>& done) {
    // Sleeps one millisecond per frame, so it gives up after 3000 frames, or about three seconds
    // at the least. The condition is asked once more on return, so work finished in the last frame
    // still counts. A time-out is only reported through the result, which is why callers assert
    // it.
    for (int i = 0; i < 3000 && !done(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  template <class T>
  T Wait(async::Task<T>&& task) {
    EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Authentication comes first because the level update goes out with the client and session
  // stored here. Level 40 clears the minimum of 10 of the team made below and is the value later
  // expected in the member list.
  void SignIn(Player& p, const std::string& id, const std::string& name) {
    p.session = Wait(p.wire->AuthenticateAsync(backend::Credential::Custom(id), name, true));
    auto& data = p.Get<server::ServerData>();
    data.Client = p.wire;
    data.Session = p.session;
    p.Get<IUserMetaDataNetwork>().UpdateLevel(40);
  }
  // Asks through the request instead of reading the player's local team state, so it can show what
  // another player's accept or kick did to this one.
  bool StillInTeam(Player& p) { return Wait(p.Get<IJoinedTeamNetwork>().IsStillInTeam()); }

  server_host::BackendHttpServer server;
  std::unique_ptr<Player> a, b;
};

TEST_F(TwoPlayersTeamTest, AClosedTeamTakesAPlayerOnlyThroughItsLeader) {
  // Bob is connected before the team exists, and the member list further down expects him online.
  // Ann never opens a socket.
  b->socket = b->wire->NewSocket();
  Wait(b->socket->ConnectAsync(b->session, true, 5));

  bool created = false;
  async::Forget(a->Get<CreateTeamNetwork>().CreateTeam({"Cedar", false, 10, "2", "Tall trees", "en"},
                                                       [](CreateTeamErrorRespone) {}, [&] { created = true; }));
  ASSERT_TRUE(Until([&] { return created; }));
  ASSERT_TRUE(a->Get<TeamGeneralData>().CurrentTeam());
  // Copied, because the id is needed for the rest of the test.
  const std::string cedar = a->Get<TeamGeneralData>().CurrentTeam()->id;
  EXPECT_TRUE(a->Get<TeamGeneralData>().IsTeamLeader);

  std::optional<JoinTeamErrorResponse> joinError;
  // Success and refusal have separate callbacks, and a request left pending arrives through the
  // one for errors, although it did reach the team.
  async::Forget(b->Get<JoinTeamNetwork>().JoinTeam(cedar, {}, [&](JoinTeamErrorResponse e) { joinError = e; }));
  ASSERT_TRUE(Until([&] { return joinError.has_value(); }));
  EXPECT_EQ(*joinError, JoinTeamErrorResponse::PrivateGroupRequestSent);
  EXPECT_FALSE(b->Get<TeamGeneralData>().IsInTeam());
  EXPECT_FALSE(StillInTeam(*b)) << "a pending request is no membership";

  std::optional<Team> seen;
  async::Forget(a->Get<GetAnyTeamInfoNetwork>().GetTeamInfo([&](TeamDataResponse r) { seen = r.team; }, {}, cedar, ""));
  ASSERT_TRUE(Until([&] { return seen.has_value(); }));
  // These two asserts guard the reads below: without metadata or an entry, the next line would
  // reach into nothing.
  ASSERT_TRUE(seen->metaData);
  ASSERT_EQ(seen->metaData->joinRequests.size(), 1u);
  EXPECT_EQ(seen->metaData->joinRequests[0].user.userId, b->session.UserId);

  // Bob tries to let himself in. The success callback records a failure whenever it runs, and the
  // membership is asked again afterwards, so a refusal that let him in all the same would be
  // noticed.
  std::optional<AcceptJoinRequestErrorResponse> selfAccept;
  async::Forget(b->Get<JoinRequestNetwork>().AcceptJoinRequest(
      b->session.UserId, "m-1", [](std::string) { ADD_FAILURE() << "accepted itself"; },
      [&](AcceptJoinRequestErrorResponse e, std::string) { selfAccept = e; }));
  ASSERT_TRUE(Until([&] { return selfAccept.has_value(); }));
  EXPECT_FALSE(StillInTeam(*b));

  std::optional<std::string> accepted;
  // The same call with the same arguments, now made by the leader. The message id "m-1" comes back
  // unchanged, which lets a caller match the answer to its message.
  async::Forget(a->Get<JoinRequestNetwork>().AcceptJoinRequest(b->session.UserId, "m-1",
                                                               [&](std::string id) { accepted = id; }, {}));
  ASSERT_TRUE(Until([&] { return accepted.has_value(); }));
  EXPECT_EQ(*accepted, "m-1");
  EXPECT_TRUE(StillInTeam(*b));

  std::optional<TeamMembersResponseDTO> members;
  async::Forget(a->Get<GetMembersNetwork>().GetTeamMembers({cedar}, [&](TeamMembersResponseDTO r) { members = r; },
                                                           {}, {}, {}));
  ASSERT_TRUE(Until([&] { return members.has_value(); }));
  ASSERT_TRUE(members->members && members->members->size() == 2);
  // Bob is expected at index 1, so the list has to put ann, who made the team, before him.
  const User& bob = (*members->members)[1].user;
  EXPECT_EQ(bob.userId, b->session.UserId);
  EXPECT_EQ(bob.metadata.level, 40);
  EXPECT_TRUE(bob.metadata.online);

  std::optional<std::string> kickRefused;
  async::Forget(b->Get<KickUserNetwork>().KickUser([] { ADD_FAILURE() << "a member kicked the leader"; },
                                                   [&](ErrorCode e) { kickRefused = e.Content; }, a->session.UserId));
  std::optional<EditTeamErrorResponse> editRefused;
  async::Forget(b->Get<EditTeamNetwork>().EditTeam({"Mine", true, 0, "1", "ours", "en"},
                                                   [&](EditTeamErrorResponse e) { editRefused = e; }, {}));
  // Both requests are in flight together, so the wait needs both answers. For the kick only the
  // arrival of an error is checked, for the edit also its reason.
  ASSERT_TRUE(Until([&] { return kickRefused && editRefused; }));
  EXPECT_EQ(*editRefused, EditTeamErrorResponse::PlayerIsNotLeader);
  // Looks past the reported error: the leader must really still be a member.
  EXPECT_TRUE(StillInTeam(*a));

  bool kicked = false;
  // Removing bob also prepares the last step, in which he must be free to try to create a team.
  async::Forget(a->Get<KickUserNetwork>().KickUser([&] { kicked = true; }, {}, b->session.UserId));
  ASSERT_TRUE(Until([&] { return kicked; }));
  EXPECT_FALSE(StillInTeam(*b));

  // Each refusal has a single possible cause. "Pine" is an unused name, so ann fails for being in
  // a team already; bob is in none, so he fails on the name. "cedar" against "Cedar" shows that
  // names are compared without regard to case.
  std::optional<CreateTeamErrorRespone> second, duplicate;
  async::Forget(a->Get<CreateTeamNetwork>().CreateTeam({"Pine", true, 0, "1", "More", "en"},
                                                       [&](CreateTeamErrorRespone e) { second = e; }, {}));
  async::Forget(b->Get<CreateTeamNetwork>().CreateTeam({"cedar", true, 0, "1", "Ours", "en"},
                                                       [&](CreateTeamErrorRespone e) { duplicate = e; }, {}));
  ASSERT_TRUE(Until([&] { return second && duplicate; }));
  EXPECT_EQ(*second, CreateTeamErrorRespone::PlayerInTeam);
  EXPECT_EQ(*duplicate, CreateTeamErrorRespone::TeamNameDuplicate);
}

}  // namespace
}  // namespace tilvane::teams
