// The player's own team: the membership check, the fetch of the team record with its loading choices, and
// team creation with the team state it leaves.
#include <gtest/gtest.h>

#include <optional>

#include "TeamRequestsFixture.h"
#include "platform/backend/EmbeddedBackend.h"
#include "teams/network/requests/CreateTeamNetwork.h"
#include "teams/network/requests/JoinedTeamNetwork.h"
#include "teams/network/requests/OfflineTeamRequests.h"

namespace tilvane::teams {
namespace {

// Checks each request by what it leaves behind: the finished task, the callbacks, the shared team
// state and the loading journal. The constructor adds the real request classes to the scope the
// fixture built, and PlayerInGroup writes a membership straight to the server so that a test can
// begin from a chosen state. Time moves only when a test runs frames: Await does so until a task
// completes, Settle for a fixed number before state written by forgotten tasks is compared. The
// last test adds the offline doubles to the same scope.
class OwnTeamRequestsTest : public testing::TeamRequestsTest {
 protected:
  OwnTeamRequestsTest() {
    scope->Bind<IJoinedTeamNetwork>().To<JoinedTeamNetwork>().AsSingle();
    scope->Bind<CreateTeamNetwork>().AsSingle();
  }
  // The static_cast is not checked at run time. It holds only while the constructor binds the
  // interface to JoinedTeamNetwork; another class bound there would make this undefined behaviour.
  JoinedTeamNetwork& Joined() { return static_cast<JoinedTeamNetwork&>(Get<IJoinedTeamNetwork>()); }
  // A new user named after the group creates it, so the player is never its creator and holds
  // exactly the state passed in. The returned id lets a test change that state later.
  std::string PlayerInGroup(backend::GroupMemberState state, const std::string& name) {
    backend::GroupCreate create;
    create.Name = name;
    const backend::Group group = backend->CreateGroupAsServer(NewUser("device-lead-" + name).UserId, create, "{}");
    backend->SetGroupMemberAsServer(group.Id, player.UserId, state);
    return group.Id;
  }
  template <class T>
  T Await(async::Task<T> task) {
    // The lambda refers to the by-value parameter, which lives until this function returns, so the
    // check stays valid over all the frames.
    harness.RunUntil([&] { return task.IsCompleted(); }, 50);
    return task.Result();
  }
};

TEST_F(OwnTeamRequestsTest, OnlyAMembershipThatIsNoPendingRequestCounts) {
  EXPECT_FALSE(Await(Joined().IsStillInTeam())) << "no group";
  const std::string closed = PlayerInGroup(backend::GroupMemberState::JoinRequest, "Closed");
  EXPECT_FALSE(Await(Joined().IsStillInTeam()));
  // The same group is reused and the state overwritten, from the pending request through the three
  // real ranks, so the only thing that differs between the refusal above and these passes is the
  // state.
  for (auto state : {backend::GroupMemberState::Superadmin, backend::GroupMemberState::Admin,
                     backend::GroupMemberState::Member}) {
    backend->SetGroupMemberAsServer(closed, player.UserId, state);
    EXPECT_TRUE(Await(Joined().IsStillInTeam())) << static_cast<int>(state);
  }
}

TEST_F(OwnTeamRequestsTest, WithoutAGroupTheFetchReportsZeroAndSendsNothing) {
  int gets = 0;
  // The RPC would succeed if it were called, so a stray request shows up in the counter instead of
  // passing for a failed fetch.
  backend->RegisterRpc(TeamRPCIDs::GetTeamDataRPCID, [&](const auto&, const std::string&) {
    ++gets;
    return std::string(R"({"success":true})");
  });
  std::optional<std::string> code;
  // Loading is asked for here (true), so the empty journal below shows that the fetch gives up
  // before any loading starts.
  EXPECT_FALSE(Await(Joined().GetTeamInfo({}, [&](ErrorCode e) { code = e.Content; }, true, {}, {})));
  EXPECT_EQ(code, "0");
  EXPECT_EQ(gets, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(OwnTeamRequestsTest, TheFetchShowsTheLoadingItIsAskedForAndKeepsAnEntryAlreadyHeld) {
  // The name contains "dog", the one word the fixture lists as bad, which is why the second fetch
  // hears "*** pound".
  const std::string oak = PlayerInGroup(backend::GroupMemberState::Member, "dog pound");
  std::vector<std::string> names;
  EXPECT_TRUE(Await(Joined().GetTeamInfo({}, {}, true, {}, {})));
  Settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"mark on", "mark off"})) << "a missing pair is the panel's mark";
  ASSERT_TRUE(Current().Team);
  EXPECT_EQ(Current().Team->Group.Id, oak);

  journal.clear();
  // An entry with a foreign id makes an overwrite visible: had the fetch replaced it, the id would
  // be that of the real group.
  backend::UserGroup held;
  held.Group.Id = "held";
  Current().Team = held;
  EXPECT_TRUE(Await(Joined().GetTeamInfo([&](TeamDataResponse r) { names.push_back(r.team.name); }, {}, false,
                                         [&] { journal.push_back("start"); }, [&] { journal.push_back("finish"); })));
  Settle();
  EXPECT_TRUE(journal.empty()) << "a silent fetch ignores the loading it is given";
  EXPECT_EQ(names, std::vector<std::string>{"*** pound"});
  ASSERT_TRUE(names.size() == 1);
  EXPECT_EQ(Current().Team->Group.Id, "held");
}

TEST_F(OwnTeamRequestsTest, ACreatedTeamBecomesTheCurrentTeamInOrder) {
  std::string groupId;
  backend->RegisterRpc(TeamRPCIDs::CreateTeamRPCID, [&](const auto&, const std::string& payload) {
    sent["create"].push_back(payload);
    // The handler also creates the group at the server, so the reply and the membership agree.
    // Both the Superadmin state and the leader name "nima", the fixture's Username, point to the
    // player as leader.
    groupId = PlayerInGroup(backend::GroupMemberState::Superadmin, "hot dog");
    return R"({"success":true,"team":{"id":")" + groupId + R"(","name":"hot dog","leader":{"username":"nima"}}})";
  });
  std::vector<std::string> order;
  // Records what a listener can read at the moment of the signal. Both the entry and the team must
  // be in place by then, and the single line expected below also shows that the signal comes once,
  // before the success callback.
  General().IsInTeamChanged.Add([&] {
    order.push_back("member: entry " + (Current().Team ? Current().Team->Group.Id : "none") + ", team " +
                    (General().CurrentTeam() ? General().CurrentTeam()->name : "none"));
  });
  TeamDTO dto{"hot dog", false, 20, "3", "about", "en"};
  async::Forget(Get<CreateTeamNetwork>().CreateTeam(dto, {}, [&] { order.push_back("success"); }));
  Settle();
  // The state holds the filtered name "hot ***", while the payload checked below carries "hot dog"
  // as typed. groupId is filled in by the RPC handler, so this text can only be built after
  // Settle.
  EXPECT_EQ(order, (std::vector<std::string>{"member: entry " + groupId + ", team hot ***", "success"}));
  EXPECT_TRUE(General().IsTeamLeader);
  EXPECT_EQ(sent["create"], std::vector<std::string>{
                                R"({"name":"hot dog","open":false,"minLevelToJoin":20,"avatar":"3","description":"about","lang":"en"})"});
  EXPECT_EQ(journal, (std::vector<std::string>{"mark on", "mark off"}));
}

TEST_F(OwnTeamRequestsTest, ARefusedCreationMapsItsCodeAndLeavesTheStateAlone) {
  struct Case {
    std::optional<std::string> code;
    CreateTeamErrorRespone expected;
  } cases[] = {{"4", CreateTeamErrorRespone::TeamNameDuplicate},
               {"5", CreateTeamErrorRespone::PlayerInTeam},
               {"7", CreateTeamErrorRespone::GeneralError},
               {std::nullopt, CreateTeamErrorRespone::GeneralError}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("dropped"));
    // Faults stay on the client from one case to the next, so they are cleared before a new one is
    // set.
    run->client->Faults().ClearAll();
    Script(TeamRPCIDs::CreateTeamRPCID, Refusal(c.code.value_or("0")));
    // A case without a code has the client refuse the call, so the result cannot come from a code
    // in a reply.
    if (!c.code) run->client->Faults().Refuse("rpc/create team");
    std::optional<CreateTeamErrorRespone> heard;
    async::Forget(Get<CreateTeamNetwork>().CreateTeam({}, [&](CreateTeamErrorRespone e) { heard = e; }, {}));
    // The callback writes to a variable of this iteration, so the request has to finish before the
    // loop moves on.
    Settle();
    EXPECT_EQ(heard, c.expected);
    EXPECT_FALSE(General().IsInTeam());
    EXPECT_FALSE(General().CurrentTeam());
  }
}

TEST_F(OwnTeamRequestsTest, TheOfflineDoublesTellOfTheTeamMadeThroughThem) {
  scope->BindInterfacesAndSelfTo<FakeCreateTeamNetwork>().AsSingle();
  scope->Bind<IJoinTeamNetwork>().To<FakeJoinTeamNetwork>().AsSingle();
  scope->Bind<IJoinableTeamsNetwork>().To<JoinableTeamsNetwork>().AsSingle();
  // Bound under its own class, so the IJoinedTeamNetwork binding from the constructor stays with
  // the real request class.
  scope->Bind<FakeJoinedTeamNetwork>().AsSingle();
  FakeJoinedTeamNetwork& joined = Get<FakeJoinedTeamNetwork>();
  joined.Initialize();
  EXPECT_FALSE(Await(joined.IsStillInTeam()));
  bool created = false;
  async::Forget(Get<FakeCreateTeamNetwork>().CreateTeam({"Cedar", true, 0, "2", "ours", "en"}, {},
                                                        [&] { created = true; }));
  // No frame has run since the call: the offline creation reports success before CreateTeam
  // returns.
  EXPECT_TRUE(created);
  EXPECT_TRUE(Await(joined.IsStillInTeam()));
  ASSERT_TRUE(joined.CurrentTeamInfo());
  EXPECT_EQ(joined.CurrentTeamInfo()->TeamInfo.TeamName, "Cedar");
  EXPECT_EQ(joined.CurrentTeamInfo()->TeamInfo.UserData.size(), 1u);
  joined.Dispose();
}

}  // namespace
}  // namespace tilvane::teams
