// Teams as backend groups, through the game's client in the process and over loopback to tilvane-server:
// the public group calls, the refusal of those that would change a team, and the two team reads.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "support/HarnessTest.h"

namespace tilvane::server_host {
namespace {

constexpr const char* kServerKey = "test-server-key";

// How the client reaches the backend: by direct calls in the process, or through a WireClient and
// a server on loopback.
enum class Route { InProcess, Loopback };

// Each TEST_P below runs once per route with the same expectations, so a difference between the
// two clients shows up as a failure on one route only.
class BackendTeamGroupsTest : public testing::HarnessTest, public ::testing::WithParamInterface<Route> {
 protected:
  BackendTeamGroupsTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    // Only the loopback route makes a server. On the other one the pointer stays null, and the
    // helpers and the destructor test it for that reason.
    if (GetParam() == Route::Loopback) {
      server = std::make_unique<BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
      client = std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", server->Port()},
                                                     kServerKey, 5.0);
    } else {
      client = std::make_shared<backend::EmbeddedClient>(*embedded);
    }
  }
  ~BackendTeamGroupsTest() override {
    async::Scheduler::Main().Reset();
    if (server) server->Stop();
  }
  template <class T>
  decltype(auto) Await(async::Task<T>&& task) {
    // Takes the task as an rvalue so a client call can be passed in directly; it lives until the
    // end of the caller's full expression.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      // Real time has to pass only when a network is involved; in the process the frames alone
      // carry the task forward.
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted());
    // A task without a result is still asked for it, so that a failure stored in it is thrown here
    // and not lost.
    if constexpr (!std::is_void_v<T>) return task.Result();
    else task.Result();
  }
  // The status of a call the backend refuses; 0 when it was not refused.
  template <class T>
  int Refusal(async::Task<T>&& task) {
    // Reads the stored exception instead of calling Result, so it works the same for tasks with
    // and without a value. An unfinished task is not faulted and therefore counts as 0, which
    // fails a comparison with 403 or 404.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!task.IsFaulted()) return 0;
    try {
      std::rethrow_exception(task.Exception());
    } catch (const backend::ApiResponseException& e) {
      return e.StatusCode;
    }
    // Reached only if the exception was null: a type other than ApiResponseException leaves the
    // function as a throw.
    return -1;
  }
  backend::Session SignIn(const std::string& id, const std::string& username) {
    return Await(client->AuthenticateAsync(backend::Credential::Custom(id), username, true));
  }
  json::Json Rpc(const backend::Session& session, const std::string& id, const std::string& payload) {
    const backend::RpcResult result = Await(client->RpcAsync(session, id, payload));
    // A payload that is not JSON becomes a null value, so the checks on its fields fail instead of
    // the parse.
    return json::Parse(result.Payload).value_or(json::Json());
  }

  // The order of these members matters at destruction: the client goes first, then the server,
  // then the backend both were built on.
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<BackendHttpServer> server;
  std::shared_ptr<backend::IClient> client;
};

// Ann makes an open and a closed group, and Bob joins both with the same call; the list of his
// groups then shows what each join led to.
TEST_P(BackendTeamGroupsTest, PublicGroupsAreMadeJoinedListedAndDeletedByTheirLeader) {
  const backend::Session ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
  const backend::Session bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
  backend::GroupCreate open{"Walkers", "We walk", "fa", "3", true, 10};
  const backend::Group walkers = Await(client->CreateGroupAsync(ann, open));
  EXPECT_EQ(walkers.CreatorId, ann.UserId);
  EXPECT_EQ(walkers.EdgeCount, 1);
  backend::GroupCreate closed{"Sitters", "", "", "", false, 10};
  const backend::Group sitters = Await(client->CreateGroupAsync(ann, closed));
  // Bob's "walkers" differs from Ann's "Walkers" only in its first letter, so the check for a
  // taken name ignores case.
  EXPECT_EQ(Refusal(client->CreateGroupAsync(bob, backend::GroupCreate{"walkers"})), 409) << "names are unique";

  Await(client->JoinGroupAsync(bob, walkers.Id));
  Await(client->JoinGroupAsync(bob, sitters.Id));
  // No state filter here, so the membership and the pending request both come back, and Ann can
  // read them about Bob.
  const backend::UserGroupList bobs = Await(client->ListUserGroupsAsync(ann, bob.UserId, 100, std::nullopt, ""));
  ASSERT_EQ(bobs.UserGroups.size(), 2u);
  EXPECT_EQ(bobs.UserGroups[0].Group.Id, walkers.Id);
  EXPECT_EQ(bobs.UserGroups[0].State, backend::GroupMemberState::Member);
  EXPECT_EQ(bobs.UserGroups[0].Group.EdgeCount, 2);
  EXPECT_EQ(bobs.UserGroups[1].State, backend::GroupMemberState::JoinRequest) << "a closed group: a request";
  // The filter 3 is the join request state, which leaves only the closed group.
  const auto requests = Await(client->ListUserGroupsAsync(bob, bob.UserId, 100, 3, ""));
  ASSERT_EQ(requests.UserGroups.size(), 1u);
  EXPECT_EQ(requests.UserGroups[0].Group.Id, sitters.Id);

  const backend::GroupUserList members = Await(client->ListGroupUsersAsync(bob, walkers.Id, 100, std::nullopt, ""));
  ASSERT_EQ(members.GroupUsers.size(), 2u);
  EXPECT_EQ(members.GroupUsers[0].User.Username, "ann");
  EXPECT_EQ(members.GroupUsers[0].State, backend::GroupMemberState::Superadmin);

  // Bob is a member of this group, so the 403 concerns his rank in it and not whether he belongs.
  EXPECT_EQ(Refusal(client->UpdateGroupAsync(bob, walkers.Id, backend::GroupUpdate{"Bob's"})), 403);
  EXPECT_EQ(Refusal(client->DeleteGroupAsync(bob, walkers.Id)), 403);
  // The fields are positional: three empty optionals stand between the new name and the flag that
  // closes the group.
  Await(client->UpdateGroupAsync(ann, walkers.Id, backend::GroupUpdate{"Runners", std::nullopt, std::nullopt, std::nullopt, false}));
  const auto renamed = Await(client->ListUserGroupsAsync(ann, ann.UserId, 100, 0, ""));
  EXPECT_EQ(renamed.UserGroups[0].Group.Name, "Runners");
  EXPECT_FALSE(renamed.UserGroups[0].Group.Open);
  Await(client->DeleteGroupAsync(ann, walkers.Id));
  // Even its former leader gets 404, since the group itself is gone.
  EXPECT_EQ(Refusal(client->ListGroupUsersAsync(ann, walkers.Id, 100, std::nullopt, "")), 404);
}

// A team is a group made by the server. Its members read it through two functions, while the
// public calls that would change it are refused even to its leader.
TEST_P(BackendTeamGroupsTest, TeamsAreReadThroughTheTeamFunctionsAndRefuseThePublicChanges) {
  const backend::Session sara = SignIn("Guest-ssssssssssssssss", "sara");
  const backend::Session omid = SignIn("Guest-oooooooooooooooo", "omid");
  const backend::Session neda = SignIn("Guest-nnnnnnnnnnnnnnnn", "neda");
  embedded->SetUserMetadata(omid.UserId, R"({"level":88})", std::nullopt);
  // The team and its members are set up on the backend itself, because a public join to a team is
  // refused, as checked further down.
  const backend::Group team = embedded->CreateGroupAsServer(
      sara.UserId, backend::GroupCreate{"Oak", "Leaves", "fa", "7", false, 20}, R"({"minLevelToJoin":50,"score":"12"})");
  embedded->SetGroupMemberAsServer(team.Id, omid.UserId, backend::GroupMemberState::Member);
  embedded->SetGroupMemberAsServer(team.Id, neda.UserId, backend::GroupMemberState::JoinRequest);

  const json::Json reply = Rpc(omid, "get team", json::Dump(json::Json{{"teamId", team.Id}}));
  ASSERT_TRUE(reply.value("success", false)) << json::Dump(reply);
  const json::Json& read = reply["team"];
  // The counts arrive as text. Sara and Omid make "2"; Neda, who has only asked to join, is not
  // counted.
  EXPECT_EQ(read["edgeCount"], "2");
  EXPECT_EQ(read["maxCount"], "20");
  EXPECT_EQ(read["leader"]["username"], "sara");
  EXPECT_EQ(read["hasRequested"], false);
  EXPECT_EQ(read["metaData"]["score"], "12");
  // The same team read by Neda gives true: this field depends on who asks.
  EXPECT_EQ(Rpc(neda, "get team", json::Dump(json::Json{{"teamId", team.Id}}))["team"]["hasRequested"], true);
  // An unknown team is a normal reply with success false and a code, not a refused call, so Rpc
  // can still parse it.
  const json::Json unknown = Rpc(omid, "get team", R"({"teamId":"no-such-team"})");
  EXPECT_EQ(unknown["success"], false);
  EXPECT_EQ(unknown["code"], "4");

  // Empty when Omid is not in the list, which is different from false: a missing member fails both
  // the online and the offline check. Each call asks the function again, so it can be used for
  // polling.
  const auto memberOnline = [&]() -> std::optional<bool> {
    const json::Json members = Rpc(sara, "get team members", json::Dump(json::Json{{"teamId", team.Id}}));
    for (const auto& member : members["members"])
      if (member["user"]["username"] == "omid") {
        EXPECT_EQ(member["user"]["metadata"]["level"], 88);
        return member["user"]["metadata"]["online"].get<bool>();
      }
    return std::nullopt;
  };
  EXPECT_EQ(memberOnline(), false);
  auto socket = client->NewSocket();
  Await(socket->ConnectAsync(omid, true, 5));
  EXPECT_EQ(memberOnline(), true);
  Await(socket->CloseAsync());
  // The backend may notice the closed connection a moment later, so it is asked up to 200 times
  // with 5 ms between, at least a second in all if it stays online.
  for (int i = 0; i < 200 && memberOnline() != false; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(memberOnline(), false);
  EXPECT_EQ(Rpc(sara, "get team members", json::Dump(json::Json{{"teamId", team.Id}}))["members"].size(), 2u)
      << "a player asking to join is not a member";

  EXPECT_EQ(Refusal(client->JoinGroupAsync(neda, team.Id)), 403);
  // Sara leads this team and is still refused, whereas Ann could rename and delete her public
  // group.
  EXPECT_EQ(Refusal(client->UpdateGroupAsync(sara, team.Id, backend::GroupUpdate{"Pine"})), 403);
  EXPECT_EQ(Refusal(client->DeleteGroupAsync(sara, team.Id)), 403);
  const auto listed = Await(client->ListUserGroupsAsync(neda, omid.UserId, 100, std::nullopt, ""));
  ASSERT_EQ(listed.UserGroups.size(), 1u) << "listing stays open";
  EXPECT_EQ(listed.UserGroups[0].Group.Name, "Oak");
}

TEST_P(BackendTeamGroupsTest, ACallWithoutASessionIsRefused) {
  // A session with nothing filled in. Both routes must answer 401, so the client in the process
  // has to check it as the server does.
  backend::Session none;
  EXPECT_EQ(Refusal(client->RpcAsync(none, "get team", std::string(R"({"teamId":"x"})"))), 401);
  EXPECT_EQ(Refusal(client->ListUserGroupsAsync(none, "someone", 10, std::nullopt, "")), 401);
}

// The lambda gives each route a readable suffix in the test name, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Routes, BackendTeamGroupsTest, ::testing::Values(Route::InProcess, Route::Loopback),
                         [](const auto& info) { return info.param == Route::InProcess ? "InProcess" : "Loopback"; });

}  // namespace
}  // namespace tilvane::server_host
