// The membership requests against scripted server replies: how each maps a refusal, what reaches the caller
// on success (filtered, starred), which team state a join or a leave leaves behind, and what each loading
// pair shows.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "TeamRequestsFixture.h"
#include "app/services/LogHelper.h"
#include "platform/backend/EmbeddedBackend.h"
#include "teams/network/requests/GetAnyTeamInfoNetwork.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/network/requests/JoinRequestNetwork.h"
#include "teams/network/requests/JoinTeamNetwork.h"
#include "teams/network/requests/JoinableTeamsNetwork.h"
#include "teams/network/requests/KickUserNetwork.h"
#include "teams/network/requests/LeaveTeamNetwork.h"
#include "teams/network/requests/RandomJoinTeamNetwork.h"
#include "teams/network/requests/ReportMessageNetwork.h"
#include "teams/network/requests/ReportTeamNetwork.h"
#include "teams/network/requests/TeamJoinCheckNetwork.h"
#include "teams/network/requests/TeamSearcherNetwork.h"
#include "storage/CoreGameData.h"

namespace tilvane::teams {
namespace {

// Each test scripts the server's reply to an RPC, makes the call through a request object from the
// scope, lets the harness run and then looks at what the callbacks heard, what was sent and what
// the loading journal holds.
class MembershipRequestsTest : public testing::TeamRequestsTest {
 protected:
  // The requests are bound in the scope and not in the run, so dropping the scope takes them away
  // while the backend and the client go on. The last test relies on this.
  MembershipRequestsTest() {
    scope->Bind<JoinTeamNetwork>().AsSingle();
    scope->Bind<LeaveTeamNetwork>().AsSingle();
    scope->Bind<GetMembersNetwork>().AsSingle();
    scope->Bind<JoinableTeamsNetwork>().AsSingle();
    scope->Bind<TeamSearcherNetwork>().AsSingle();
    scope->Bind<RandomJoinTeamNetwork>().AsSingle();
    scope->Bind<JoinRequestNetwork>().AsSingle();
    scope->Bind<ReportMessageNetwork>().AsSingle();
    scope->Bind<ReportTeamNetwork>().AsSingle();
    scope->Bind<GetAnyTeamInfoNetwork>().AsSingle();
    scope->Bind<KickUserNetwork>().AsSingle();
    scope->Bind<TeamJoinCheckNetwork>().AsSingle();
  }
  // A team on the backend with the player in the given standing.
  std::string PlayerInGroup(backend::GroupMemberState state, const std::string& name = "Oak") {
    backend::GroupCreate create;
    create.Name = name;
    // Somebody else founds the group, so the player's standing is just what the next call sets.
    // The name is part of the device id, which gives groups of different names different founders.
    const backend::Group group = backend->CreateGroupAsServer(NewUser("device-lead-" + name).UserId, create, "{}");
    // The standing is set from the server's side, without a join request, so no scripted RPC is
    // used up and nothing is noted as sent.
    backend->SetGroupMemberAsServer(group.Id, player.UserId, state);
    return group.Id;
  }
};

// One row: the RPC, how it is answered (a reply, or a refused call), the call, and what the caller heard.
TEST_F(MembershipRequestsTest, EachRequestMapsTheServersRefusalToItsOwnValue) {
  using Outcome = std::string;
  // The requests report errors in different types, so each row turns what it hears into a text and
  // the loop can compare them all alike.
  struct Case {
    const char* rpc;
    std::optional<std::string> code;  // none: the call itself is refused
    std::function<void(Outcome&)> call;
    Outcome expected;
  };
  // Writes an enumeration value as its number, the one form the different error types share.
  const auto name = [](auto value) { return std::to_string(static_cast<int>(value)); };
  const std::vector<Case> cases = {
      {TeamRPCIDs::JoinTeamRPCID, "8",
       [&](Outcome& o) { async::Forget(Get<JoinTeamNetwork>().JoinTeam("t", {}, [&](JoinTeamErrorResponse e) { o = name(e); })); },
       name(JoinTeamErrorResponse::LevelNotSatisfied)},
      {TeamRPCIDs::JoinTeamRPCID, "3",
       [&](Outcome& o) { async::Forget(Get<JoinTeamNetwork>().JoinTeam("t", {}, [&](JoinTeamErrorResponse e) { o = name(e); })); },
       name(JoinTeamErrorResponse::GeneralError)},
      {TeamRPCIDs::LeaveTeamRPCID, "4",
       [&](Outcome& o) { async::Forget(Get<LeaveTeamNetwork>().LeaveTeam({}, [&](LeaveTeamErrorResponse e) { o = name(e); })); },
       name(LeaveTeamErrorResponse::UserNotInAnyTeam)},
      {TeamRPCIDs::LeaveTeamRPCID, std::nullopt,
       [&](Outcome& o) { async::Forget(Get<LeaveTeamNetwork>().LeaveTeam({}, [&](LeaveTeamErrorResponse e) { o = name(e); })); },
       name(LeaveTeamErrorResponse::GeneralError)},
      {TeamRPCIDs::AcceptJoinRequest, std::nullopt,
       [&](Outcome& o) {
         // The failure callback of an accept also hands back the message id, so the row joins both
         // into one text, such as the number of None followed by "m-1".
         async::Forget(Get<JoinRequestNetwork>().AcceptJoinRequest(
             "u", "m-1", {}, [&](AcceptJoinRequestErrorResponse e, std::string id) { o = name(e) + " " + id; }));
       },
       name(AcceptJoinRequestErrorResponse::None) + " m-1"},
      {TeamRPCIDs::DenyJoinRequest, std::nullopt,
       [&](Outcome& o) {
         // A denial takes a message id too, but its failure callback brings just the error.
         async::Forget(Get<JoinRequestNetwork>().DenyJoinRequest("u", "m-2", {},
                                                   [&](DenyJoinRequestErrorResponse e) { o = name(e); }));
       },
       name(DenyJoinRequestErrorResponse::None)},
      {TeamRPCIDs::ReportTeamRPCID, "1",
       [&](Outcome& o) { async::Forget(Get<ReportTeamNetwork>().ReportTeam("t", {}, [&](ReportTeamErrorResponse e) { o = name(e); })); },
       name(ReportTeamErrorResponse::TeamNotFound)},
      {TeamRPCIDs::ReportTeamRPCID, "5",
       [&](Outcome& o) { async::Forget(Get<ReportTeamNetwork>().ReportTeam("t", {}, [&](ReportTeamErrorResponse e) { o = name(e); })); },
       name(ReportTeamErrorResponse::GeneralError)},
      {TeamRPCIDs::GetTeamMembersRPCID, "4",
       [&](Outcome& o) {
         async::Forget(Get<GetMembersNetwork>().GetTeamMembers({"t"}, {}, [&](GetTeamMembersErrorRespone e) { o = name(e); }, {}, {}));
       },
       name(GetTeamMembersErrorRespone::TeamIsntAvailable)},
      {TeamRPCIDs::GetTeamMembersRPCID, "2",
       [&](Outcome& o) {
         // "2" goes the way of an unknown code and ends as GeneralError, while the "4" of the row
         // above has a value of its own. The two empty arguments at the end are the loading pair.
         async::Forget(Get<GetMembersNetwork>().GetTeamMembers({"t"}, {}, [&](GetTeamMembersErrorRespone e) { o = name(e); }, {}, {}));
       },
       name(GetTeamMembersErrorRespone::GeneralError)},
      {TeamRPCIDs::KickUserRequest, "4",
       [&](Outcome& o) { async::Forget(Get<KickUserNetwork>().KickUser({}, [&](ErrorCode e) { o = e.Content; }, "u")); }, "4"},
      {TeamRPCIDs::GetTeamDataRPCID, std::nullopt,
       [&](Outcome& o) { async::Forget(Get<GetAnyTeamInfoNetwork>().GetTeamInfo({}, [&](ErrorCode e) { o = e.Content; }, "t", "")); },
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rpc) + " " + c.code.value_or("refused"));
    // Rows share one client, so a 503 set for one row is cleared before the next, which may use
    // the same RPC.
    run->client->Faults().ClearAll();
    // Every row gets a scripted refusal, also those whose call is then refused by the fault below;
    // for them the code "0" comes from the failed call.
    Script(c.rpc, Refusal(c.code.value_or("0")));
    if (!c.code) run->client->Faults().FailWith(std::string("rpc/") + c.rpc, 503);
    // A start value that no row expects, so a callback that never ran shows up as "nothing" and
    // not as a stale match.
    Outcome heard = "nothing";
    c.call(heard);
    // The callbacks hold a reference to `heard`, so the replies have to arrive before this turn of
    // the loop ends.
    Settle();
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(MembershipRequestsTest, ARandomTeamRefusalIsLoggedByNameAndReportedWithoutValue) {
  std::vector<std::string> lines;
  app::LogHelper::SetSink([&](core::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Script(TeamRPCIDs::RandomTeamRPCID, Refusal("4"));
  int failures = 0;
  // The failure callback has no argument, so the reason for the refusal can be seen in the log
  // alone. The task is kept here, not forgotten, so that its completion can be checked.
  auto task = Get<RandomJoinTeamNetwork>().GetRandomTeam([](Team) { FAIL() << "no team"; }, [&] { ++failures; });
  harness.RunUntil([&] { return task.IsCompleted(); }, 50);
  // The sink refers to the local `lines` and is taken out before the checks.
  app::LogHelper::SetSink({});
  EXPECT_TRUE(task.IsCompletedSuccessfully()) << "the task waits for the reply";
  EXPECT_EQ(failures, 1);
  // The line must match in full: code "4" is written as the enumerator's name, not as a number.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Random Team Search error code: NoTeamFound"), lines.end());
}

TEST_F(MembershipRequestsTest, ReportsSucceedWithTheIdOfTheCallWhateverTheReplyHolds) {
  // Both replies carry an id different from the one in the call, so the checks below can tell
  // which of the two reaches the caller.
  Script(TeamRPCIDs::ReportTeamRPCID, R"({"success":true,"teamId":"other"})");
  Script(TeamRPCIDs::ReportMessageRPCID, R"({"success":true,"messageId":"other"})");
  std::string team, message;
  async::Forget(Get<ReportTeamNetwork>().ReportTeam("team-7", [&](std::string id) { team = id; }, {}));
  async::Forget(Get<ReportMessageNetwork>().ReportMessage("chan", "msg-3", [&](std::string id) { message = id; }, {}));
  Settle();
  EXPECT_EQ(team, "team-7");
  EXPECT_EQ(message, "msg-3");
  EXPECT_EQ(sent[TeamRPCIDs::ReportMessageRPCID], std::vector<std::string>{R"({"channelId":"chan","messageId":"msg-3"})"});
}

// Player "nima". A reported team, one nima reported, one somebody else did, one nobody did.
TEST_F(MembershipRequestsTest, TeamListsLoseTheTeamsThePlayerReportedAndKeepTheirOrder) {
  Script(TeamRPCIDs::RecommendTeamsRPCID, R"({"success":true,"groups":[
      {"id":"A","name":"A","metaData":{"isReported":true}},
      {"id":"B","name":"B","metaData":{"reportedList":["nima"]}},
      {"id":"C","name":"hot dog","metaData":{"reportedList":["ali"]}},
      {"id":"D","name":"D"}]})");
  // The optional keeps a callback that never ran apart from one that brought an empty list.
  std::optional<RecommendTeamsReponseDTO> heard;
  async::Forget(Get<JoinableTeamsNetwork>().GetJoinableTeams(40, [&](RecommendTeamsReponseDTO r) { heard = r; }, {}));
  Settle();
  ASSERT_TRUE(heard);
  // "A" goes for its isReported flag and "B" because "nima" is on its list. "C" was reported by
  // "ali" alone and "D" has no metadata at all, so both stay.
  ASSERT_EQ(heard->groups.size(), 2u);
  EXPECT_EQ(heard->groups[0].id, "C");
  EXPECT_EQ(heard->groups[0].name, "hot ***");
  EXPECT_EQ(heard->groups[1].id, "D");
  // "D" came without metadata, so the dereference depends on the filter having filled in the
  // defaults.
  EXPECT_EQ(heard->groups[1].metaData->weeklyHearts, std::vector<int>{0}) << "cleaned by the team filter";
  EXPECT_EQ(sent[TeamRPCIDs::RecommendTeamsRPCID], std::vector<std::string>{R"({"level":40})"});
  // This request shows the small mark, where a join shows the full screen pair.
  EXPECT_EQ(journal, (std::vector<std::string>{"mark on", "mark off"}));

  Script(TeamRPCIDs::RecommendTeamsRPCID, R"({"success":true,"groups":[{"id":"A","metaData":{"isReported":true}}]})");
  heard.reset();
  async::Forget(Get<JoinableTeamsNetwork>().GetJoinableTeams(40, [&](RecommendTeamsReponseDTO r) { heard = r; }, {}));
  Settle();
  ASSERT_TRUE(heard) << "every team reported is still a success";
  EXPECT_TRUE(heard->groups.empty());

  Script(TeamRPCIDs::TeamSearchRPCID, R"({"success":true})");
  std::optional<TeamSearchResponeDTO> found;
  async::Forget(Get<TeamSearcherNetwork>().SearchTeam({"oak"}, [&](TeamSearchResponeDTO r) { found = r; }, {}));
  Settle();
  ASSERT_TRUE(found);
  // The missing list stays missing, so a caller must test Teams before using it; the member
  // request below gives an empty list instead.
  EXPECT_FALSE(found->Teams) << "a search without Teams is passed on without a list";

  Script(TeamRPCIDs::TeamSearchRPCID, R"({"success":true,"teams":[{"id":"B","metaData":{"reportedList":["nima"]}},
      {"id":"E","name":"DOG"}]})");
  found.reset();
  async::Forget(Get<TeamSearcherNetwork>().SearchTeam({"oak"}, [&](TeamSearchResponeDTO r) { found = r; }, {}));
  Settle();
  ASSERT_TRUE(found && found->Teams);
  // The same rule as for the recommended teams: "B" is dropped for the player's own report, and
  // the name of "E" is starred whatever its case.
  ASSERT_EQ(found->Teams->size(), 1u);
  EXPECT_EQ((*found->Teams)[0].name, "***");
}

TEST_F(MembershipRequestsTest, AJoinSetsTheTeamStateInOrderBeforeCallingBack) {
  // The scripted reply joins nobody on the backend, so the player is made a member beforehand;
  // otherwise the group listing after the join would have no entry to find.
  const std::string groupId = PlayerInGroup(backend::GroupMemberState::Member);
  // The level in the payload is read from the saved game data, not passed by the caller, so 41 has
  // to turn up in the sent text.
  run->Prefs().CoreGameData->SetCurrentLevel(41);
  Script(TeamRPCIDs::JoinTeamRPCID, R"({"success":true,"team":{"id":")" + groupId + R"(","name":"dog pound",
      "leader":{"username":"nima"}}})");
  std::vector<std::string> order;
  // The listener looks at the state at the very moment membership changes. Whoever listens to this
  // event may read the current team and the group entry, so both must be set before the flag.
  General().IsInTeamChanged.Add([&] {
    order.push_back("member: team " + (General().CurrentTeam() ? General().CurrentTeam()->name : "none") +
                    ", entry " + (Current().Team ? Current().Team->Group.Id : "none"));
  });
  async::Forget(Get<JoinTeamNetwork>().JoinTeam(groupId, [&](TeamDataResponse r) { order.push_back("success " + r.team.name); }, {}));
  // Waits for both entries, since the success comes after the group listing and not straight after
  // the join reply.
  harness.RunUntil([&] { return order.size() == 2; }, 50);
  // The name is already starred when the event fires, so listeners do not see the raw one.
  EXPECT_EQ(order, (std::vector<std::string>{"member: team *** pound, entry " + groupId, "success *** pound"}));
  EXPECT_TRUE(General().IsInTeam());
  // The reply names "nima" as the leader, which is the player's own username.
  EXPECT_TRUE(General().IsTeamLeader);
  EXPECT_EQ(sent[TeamRPCIDs::JoinTeamRPCID],
            std::vector<std::string>{R"({"teamId":")" + groupId + R"(","level":41})"});
  EXPECT_EQ(journal, (std::vector<std::string>{"screen on", "screen off"}));
}

TEST_F(MembershipRequestsTest, AJoinKeepsAnEntryAlreadyHeldAndSurvivesAnEmptyListing) {
  backend::UserGroup held;
  held.Group.Id = "held";
  Current().Team = held;
  // The backend now lists a real group as well, so the check below shows that the entry held is
  // not replaced by the listed one.
  PlayerInGroup(backend::GroupMemberState::Member);
  Script(TeamRPCIDs::JoinTeamRPCID, R"({"success":true,"team":{"id":"x","name":"Elm"}})");
  int successes = 0;
  async::Forget(Get<JoinTeamNetwork>().JoinTeam("x", [&](TeamDataResponse) { ++successes; }, {}));
  Settle();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Current().Team->Group.Id, "held");

  // Accepted by the server, but the listing fails: the state and the caller still learn of the team.
  Current().Team.reset();
  // The first join left the flag set; without this reset the check after the second join would
  // pass whatever that join did.
  General().SetIsInTeam(false);
  // Just the listing of the player's groups is refused; the join RPC itself still answers.
  run->client->Faults().Refuse("group/user-groups");
  async::Forget(Get<JoinTeamNetwork>().JoinTeam("x", [&](TeamDataResponse) { ++successes; }, {}));
  Settle();
  run->client->Faults().ClearAll();
  EXPECT_EQ(successes, 2);
  EXPECT_TRUE(General().IsInTeam());
  EXPECT_EQ(General().CurrentTeam()->name, "Elm");
  EXPECT_FALSE(Current().Team) << "filled by the next membership check";

  // A reply without its team is a failure that changes nothing.
  General().SetIsInTeam(false);
  Script(TeamRPCIDs::JoinTeamRPCID, R"({"success":true})");
  std::optional<JoinTeamErrorResponse> error;
  async::Forget(Get<JoinTeamNetwork>().JoinTeam("x", [&](TeamDataResponse) { ++successes; }, [&](JoinTeamErrorResponse e) { error = e; }));
  Settle();
  // The count is carried through the whole test, so 2 means that the reply without a team brought
  // no further success.
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(error, JoinTeamErrorResponse::GeneralError);
  EXPECT_FALSE(General().IsInTeam());
}

TEST_F(MembershipRequestsTest, ALeaveClearsTheTeamStateBeforeCallingBack) {
  backend::UserGroup held;
  held.Group.Id = "held";
  // All three pieces of state are filled first, since a check for cleared state would prove
  // nothing if they started empty.
  Current().Team = held;
  Team team;
  team.name = "Oak";
  General().SetCurrentTeam(team);
  General().SetIsInTeam(true);
  Script(TeamRPCIDs::LeaveTeamRPCID, R"({"success":true})");
  bool cleared = false;
  // The state is read inside the callback and not after Settle, because the order is the point:
  // the caller must already find entry, team and flag cleared.
  async::Forget(Get<LeaveTeamNetwork>().LeaveTeam(
      [&] { cleared = !Current().Team && !General().CurrentTeam() && !General().IsInTeam(); }, {}));
  Settle();
  EXPECT_TRUE(cleared);
  // One entry holding an empty text means that the RPC was called once; no entry would mean that
  // it was not called.
  EXPECT_EQ(sent[TeamRPCIDs::LeaveTeamRPCID], std::vector<std::string>{""}) << "sent without a payload";
}

TEST_F(MembershipRequestsTest, MembersComeBackWithTheirNamesStarredAndAMissingListIsEmpty) {
  Script(TeamRPCIDs::GetTeamMembersRPCID, R"({"success":true,"members":[
      {"user":{"displayName":"dog lover","metadata":{"level":40,"online":true}}}]})");
  std::optional<TeamMembersResponseDTO> heard;
  // The last two arguments are the loading pair, which this request takes from its caller instead
  // of choosing a mark or a screen itself.
  async::Forget(Get<GetMembersNetwork>().GetTeamMembers({"t"}, [&](TeamMembersResponseDTO r) { heard = r; }, {},
                                          [&] { journal.push_back("start"); }, [&] { journal.push_back("finish"); }));
  Settle();
  ASSERT_TRUE(heard && heard->members);
  EXPECT_EQ((*heard->members)[0].user.displayName, "*** lover");
  EXPECT_EQ((*heard->members)[0].user.metadata.level, 40);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "finish"})) << "the caller's own loading pair";

  Script(TeamRPCIDs::GetTeamMembersRPCID, R"({"success":true})");
  heard.reset();
  async::Forget(Get<GetMembersNetwork>().GetTeamMembers({"t"}, [&](TeamMembersResponseDTO r) { heard = r; }, {}, {}, {}));
  Settle();
  // A reply without members still gives a list that is present, so the caller can go through it
  // without testing for absence.
  ASSERT_TRUE(heard && heard->members);
  EXPECT_TRUE(heard->members->empty());
}

TEST_F(MembershipRequestsTest, APendingRequestIsNoMembership) {
  auto check = Get<TeamJoinCheckNetwork>().IsJoinedToATeam();
  // Result is read after the task has completed, so the harness has to run first.
  harness.RunUntil([&] { return check.IsCompleted(); }, 50);
  EXPECT_FALSE(check.Result()) << "no group";

  // The backend does list this group for the player, but with the standing of a join request, and
  // that must not count.
  PlayerInGroup(backend::GroupMemberState::JoinRequest, "Closed");
  check = Get<TeamJoinCheckNetwork>().IsJoinedToATeam();
  harness.RunUntil([&] { return check.IsCompleted(); }, 50);
  EXPECT_FALSE(check.Result());
  // The check leaves the shared flag alone as well, so a pending request does not make the screens
  // treat the player as a member.
  EXPECT_FALSE(General().IsInTeam());

  // The three standings that count as membership, each tried with and without a group id.
  for (auto state : {backend::GroupMemberState::Superadmin, backend::GroupMemberState::Admin,
                     backend::GroupMemberState::Member}) {
    backend::UserGroupList list;
    list.UserGroups.push_back({backend::Group{}, state});
    EXPECT_FALSE(HasTeamMembership(list)) << "an entry without an id is no group";
    list.UserGroups[0].Group.Id = "g";
    EXPECT_TRUE(HasTeamMembership(list)) << static_cast<int>(state);
  }
}

// The map scene goes while a reply is on its way: the reply finds no request object and does nothing.
TEST_F(MembershipRequestsTest, AReplyAfterTheMapSceneWentIsDropped) {
  Script(TeamRPCIDs::KickUserRequest, R"({"success":true})");
  // Half a second of delay keeps the reply under way while the scope is dropped below.
  run->client->Faults().SetLatency(0.5);
  int heard = 0;
  // Success and failure raise the same counter, so a callback of either kind would be noticed.
  async::Forget(Get<KickUserNetwork>().KickUser([&] { ++heard; }, [&](ErrorCode) { ++heard; }, "u"));
  // Destroys the request objects before the harness has run at all, so the reply cannot have
  // arrived yet.
  scope.reset();
  // One second is past the delay of 0.5, so the reply has had time to come in.
  harness.RunFor(1.0);
  EXPECT_EQ(heard, 0);
  // The call did reach the server once, so the silence comes from the dropped reply and not from a
  // request that was never sent.
  EXPECT_EQ(sent[TeamRPCIDs::KickUserRequest].size(), 1u);
}

}  // namespace
}  // namespace tilvane::teams
