#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::backend {
namespace {

class EmbeddedBackendTest : public testing::HarnessTest {
 protected:
  EmbeddedBackendTest() {
    EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*backend, harness.DataDir());
    a = backend->AuthenticateCustom("Guest-aaaaaaaaaaaaaaaa", "", true);
    b = backend->AuthenticateCustom("Guest-bbbbbbbbbbbbbbbb", "", true);
  }
  static int StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ApiResponseException& e) {
      return e.StatusCode;
    }
    return 200;
  }
  std::string Metadata(const std::string& userId) {
    return backend->GetUsers(a.AuthToken, {userId}, {}).front().Metadata;
  }

  std::unique_ptr<EmbeddedBackend> backend;
  Session a, b;
};

TEST_F(EmbeddedBackendTest, AUserNeverReadsOrWritesAnotherUsersPrivateObjects) {
  backend->WriteStorageObjects(b.AuthToken, {{"Client", "ResourcesData", R"({"coins":5})", "", 1, 1}});
  EXPECT_TRUE(backend->ReadStorageObjects(a.AuthToken, {{"Client", "ResourcesData", b.UserId}}).empty());
  EXPECT_TRUE(backend->ListStorageObjects(a.AuthToken, "Client", b.UserId, 10, "").Objects.empty());
  // A write always lands in the writer's own storage, and a delete only removes the deleter's objects.
  backend->WriteStorageObjects(a.AuthToken, {{"Client", "ResourcesData", R"({"coins":999})", "", 1, 1}});
  backend->DeleteStorageObjects(a.AuthToken, {{"Client", "ResourcesData", b.UserId}});
  const auto own = backend->ReadStorageObjects(b.AuthToken, {{"Client", "ResourcesData", b.UserId}});
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own.front().Value, R"({"coins":5})");

  backend->WriteStorageObjects(b.AuthToken, {{"team", "general_data", R"({"name":"x"})", "", 2, 1}});
  EXPECT_EQ(backend->ReadStorageObjects(a.AuthToken, {{"team", "general_data", b.UserId}}).size(), 1u)
      << "public objects are readable by everyone";
}

TEST_F(EmbeddedBackendTest, StorageRulesByCase) {
  struct Case {
    const char* name;
    StorageObjectWrite write;
    int status;
  } cases[] = {
      {"not JSON", {"Client", "k1", R"({"coins":)", "", 1, 1}, 400},
      {"not an object", {"Client", "k2", "[1,2]", "", 1, 1}, 400},
      {"read permission 3", {"Client", "k3", "{}", "", 3, 1}, 400},
      {"write permission 2", {"Client", "k4", "{}", "", 1, 2}, 400},
      {"only if absent, absent", {"Client", "k5", "{}", "*", 1, 1}, 200},
      {"only if absent, present", {"Client", "k5", "{}", "*", 1, 1}, 409},
      {"wrong version", {"Client", "k5", "{}", "not-the-version", 1, 1}, 409},
      {"server-only write", {"Client", "k6", "{}", "", 1, 0}, 200},
      {"over a server-only object", {"Client", "k6", "{}", "", 1, 1}, 403},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatusOf([&] { backend->WriteStorageObjects(a.AuthToken, {c.write}); }), c.status) << c.name;
}

TEST_F(EmbeddedBackendTest, MetadataChangesOnlyTheCallersUser) {
  const std::string payload = json::Dump(json::Json{
      {"user_id", b.UserId}, {"avatar_url", "avatar-3"}, {"metadata", {{"displayName", "Mallory"}, {"stars", 40}}}});
  const RpcResult reply = backend->Rpc(a.AuthToken, "changeusermetadata", payload);
  EXPECT_EQ(reply.Payload, R"({"success":true,"code":""})");
  EXPECT_EQ(json::GetString(*json::Parse(Metadata(a.UserId)), "displayName"), "Mallory");
  EXPECT_EQ(Metadata(b.UserId), "{}");
}

TEST_F(EmbeddedBackendTest, DeleteAccountAndForceAssignCohortActOnTheSessionsUser) {
  backend->Rpc(a.AuthToken, "force assign cohort", R"({"cohort":"C","user_id":")" + b.UserId + R"("})");
  EXPECT_EQ(backend->Rpc(a.AuthToken, "assign cohort", R"({"version":1})").Payload,
            R"({"cohort":"C","success":true,"code":""})");
  EXPECT_EQ(backend->Rpc(b.AuthToken, "assign cohort", R"({"version":1})").Payload, R"({"success":false,"code":"2"})");
  backend->Rpc(a.AuthToken, "delete account", R"({"user_id":")" + b.UserId + R"("})");
  EXPECT_EQ(StatusOf([&] { backend->GetAccount(a.AuthToken); }), 401) << "the deleted user's token is dead";
  EXPECT_EQ(backend->GetAccount(b.AuthToken).User.Id, b.UserId);
}

TEST_F(EmbeddedBackendTest, TokensAreCheckedOnEveryCall) {
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.AuthToken + "x", "servertime", ""); }), 401);
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.RefreshToken, "servertime", ""); }), 401) << "a refresh token is no session";
  harness.Clock().AdvanceSeconds(7201);
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.AuthToken, "servertime", ""); }), 401) << "expired";
  const Session refreshed = backend->SessionRefresh(a.RefreshToken);
  EXPECT_EQ(refreshed.UserId, a.UserId);
  EXPECT_EQ(backend->Rpc(refreshed.AuthToken, "servertime", "").Payload,
            std::to_string(harness.Clock().UnixSeconds()));
}

TEST_F(EmbeddedBackendTest, CredentialsLinkToOneUserAndPasswordsAreNotKept) {
  EXPECT_EQ(StatusOf([&] { backend->AuthenticateCustom("Guest-cccccccccccccccc", "", false); }), 404);
  backend->LinkEmail(a.AuthToken, "Player@Example.com", "correct-horse");
  EXPECT_EQ(backend->AuthenticateEmail("player@example.com", "correct-horse", "", false).UserId, a.UserId);
  EXPECT_EQ(StatusOf([&] { backend->AuthenticateEmail("player@example.com", "wrong-horse", "", false); }), 401);
  EXPECT_EQ(StatusOf([&] { backend->LinkEmail(b.AuthToken, "player@example.com", "another-horse"); }), 409);
  EXPECT_EQ(StatusOf([&] { backend->UnlinkCustom(b.AuthToken, "Guest-bbbbbbbbbbbbbbbb"); }), 403)
      << "the last credential stays";
  backend.reset();
  std::ifstream file(harness.DataDir() / "backend.db", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str().find("correct-horse"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, DirectMessagesReachTheOtherUsersSocket) {
  struct Sink final : IRealtimeSink {
    void OnNotification(const Notification&) override {}
    void OnChannelMessage(const ChannelMessage& m) override { messages.push_back(m.Content); }
    void OnChannelPresence(const ChannelPresenceEvent&) override { ++presences; }
    void OnClosed() override { ++closed; }
    std::vector<std::string> messages;
    int presences = 0, closed = 0;
  };
  auto sinkA = std::make_shared<Sink>();
  auto sinkB = std::make_shared<Sink>();
  const std::string socketA = backend->ConnectSocket(a.AuthToken, sinkA);
  const std::string socketB = backend->ConnectSocket(b.AuthToken, sinkB);
  const Channel fromB = backend->JoinChat(socketB, a.UserId, ChannelType::DirectMessage, true, false);
  const Channel fromA = backend->JoinChat(socketA, b.UserId, ChannelType::DirectMessage, true, false);
  EXPECT_EQ(fromA.Id, fromB.Id) << "either side finds the same channel";
  EXPECT_EQ(sinkB->presences, 1);
  backend->WriteChatMessage(socketA, fromA.Id, R"({"text":"hi"})");
  EXPECT_EQ(sinkB->messages, (std::vector<std::string>{R"({"text":"hi"})"}));
  const Session c = backend->AuthenticateCustom("Guest-cccccccccccccccc", "", true);
  EXPECT_EQ(StatusOf([&] { backend->ListChannelMessages(c.AuthToken, fromA.Id, 10, true, ""); }), 403);
  EXPECT_EQ(backend->ListChannelMessages(b.AuthToken, fromA.Id, 10, true, "").Messages.size(), 1u);
  backend->DropSockets();
  EXPECT_EQ(sinkA->closed + sinkB->closed, 2);
}

}  // namespace
}  // namespace tilvane::backend
