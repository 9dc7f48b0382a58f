#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "support/HarnessTest.h"

namespace tilvane::server_host {
namespace {

constexpr const char* kServerKey = "test-server-key";

class BackendHttpServerTest : public testing::HarnessTest {
 protected:
  BackendHttpServerTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    backend = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*backend, harness.DataDir());
    server = std::make_unique<BackendHttpServer>(*backend, kServerKey, "127.0.0.1", 0);
    address = {"http", "127.0.0.1", server->Port()};
  }
  ~BackendHttpServerTest() override {
    async::Scheduler::Main().Reset();
    server->Stop();
  }

  std::unique_ptr<backend::WireClient> NewClient() {
    return std::make_unique<backend::WireClient>(address, kServerKey, 5.0);
  }
  // Runs frames, with real time passing for the network, until the task ends.
  template <class T>
  decltype(auto) Await(async::Task<T>& task) {
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  backend::HttpReply Raw(const std::string& method, const std::string& target, const std::string& body,
                         const std::string& authorization) {
    backend::HttpRequest request;
    request.Method = method;
    request.Target = target;
    request.Body = body;
    request.Authorization = authorization;
    return backend::HttpTransport::Send(address, request, 5.0, 1 << 20, "test");
  }
  template <class T>
  int StatusOf(async::Task<T>& task) {
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    try {
      (void)task.Result();
    } catch (const backend::ApiResponseException& e) {
      return e.StatusCode;
    }
    return 200;
  }

  std::unique_ptr<backend::EmbeddedBackend> backend;
  std::unique_ptr<BackendHttpServer> server;
  backend::ServerAddress address;
};

TEST_F(BackendHttpServerTest, TwoPlayersAreTwoUsersAndADirectMessageReachesTheOthersSocket) {
  auto clientA = NewClient();
  auto clientB = NewClient();
  auto signInA = clientA->AuthenticateCustomAsync("Guest-1111111111111111", "", true);
  auto signInB = clientB->AuthenticateCustomAsync("Guest-2222222222222222", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  EXPECT_NE(a.UserId, b.UserId);
  EXPECT_TRUE(a.Created);

  auto socketA = clientA->NewSocket();
  auto socketB = clientB->NewSocket();
  std::mutex mutex;
  std::vector<std::string> received;
  socketB->ReceivedChannelMessage.Add([&](const backend::ChannelMessage& m) {
    std::lock_guard lock(mutex);
    received.push_back(m.SenderId + " " + m.Content);
  });
  auto connectA = socketA->ConnectAsync(a, true, 5);
  auto connectB = socketB->ConnectAsync(b, true, 5);
  Await(connectA);
  Await(connectB);
  auto joinB = socketB->JoinChatAsync(a.UserId, backend::ChannelType::DirectMessage, true, false);
  auto joinA = socketA->JoinChatAsync(b.UserId, backend::ChannelType::DirectMessage, true, false);
  const backend::Channel channelB = Await(joinB);
  const backend::Channel channelA = Await(joinA);
  EXPECT_EQ(channelA.Id, channelB.Id);
  auto send = socketA->WriteChatMessageAsync(channelA.Id, R"({"text":"hello"})");
  Await(send);
  EXPECT_TRUE(WaitFor([&] {
    std::lock_guard lock(mutex);
    return !received.empty();
  }));
  std::lock_guard lock(mutex);
  EXPECT_EQ(received, (std::vector<std::string>{a.UserId + R"( {"text":"hello"})"}));
}

TEST_F(BackendHttpServerTest, OverTheWireAUserStillSeesOnlyItsOwnObjects) {
  auto client = NewClient();
  auto signInA = client->AuthenticateCustomAsync("Guest-1111111111111111", "", true);
  auto signInB = client->AuthenticateCustomAsync("Guest-2222222222222222", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  auto write = client->WriteStorageObjectsAsync(b, {{"Client", "ResourcesData", R"({"coins":5})", "", 1, 1}});
  Await(write);
  auto stolen = client->ReadStorageObjectsAsync(a, {{"Client", "ResourcesData", b.UserId}});
  EXPECT_TRUE(Await(stolen).empty());
  auto own = client->ReadStorageObjectsAsync(b, {{"Client", "ResourcesData", b.UserId}});
  ASSERT_EQ(Await(own).size(), 1u);

  auto rpc = client->RpcAsync(a, "changeusermetadata",
                              R"({"user_id":")" + b.UserId + R"(","avatar_url":"","metadata":{"displayName":"M"}})");
  EXPECT_EQ(Await(rpc).Payload, R"({"success":true,"code":""})");
  auto users = client->GetUsersAsync(a, {a.UserId, b.UserId}, {});
  const auto found = Await(users);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].Metadata, R"({"displayName":"M"})");
  EXPECT_EQ(found[1].Metadata, "{}");

  harness.Clock().AdvanceSeconds(7201);
  auto expired = client->RpcAsync(a, "servertime", std::nullopt);
  EXPECT_EQ(StatusOf(expired), 401);
}

TEST_F(BackendHttpServerTest, BadRequestsGetAClearJsonError) {
  const std::string key = "Basic " + crypto::Base64::Encode(std::string(kServerKey) + ":");
  struct Case {
    const char* name;
    std::string method, target, body, authorization;
    int status;
    const char* message;
  } cases[] = {
      {"truncated JSON", "POST", "/v2/account/authenticate/custom", R"({"id":)", key, 400,
       "/v2/account/authenticate/custom: the body is not a JSON object"},
      {"id of the wrong type", "POST", "/v2/account/authenticate/custom", R"({"id":5})", key, 400,
       "/v2/account/authenticate/custom: field \"id\" is not text"},
      {"wrong server key", "POST", "/v2/account/authenticate/custom", R"({"id":"abcdefgh"})", "Basic eDo=", 401,
       "Server key invalid"},
      {"no token", "POST", "/v2/rpc/servertime", R"("")", "", 401, "Auth token required"},
      {"bad flag", "POST", "/v2/account/authenticate/custom?create=maybe", R"({"id":"abcdefgh"})", key, 400,
       "Query parameter \"create\" must be true or false"},
      {"unknown path", "GET", "/v3/anything", "", key, 404, "Not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const backend::HttpReply reply = Raw(c.method, c.target, c.body, c.authorization);
    EXPECT_EQ(reply.Status, c.status);
    const std::optional<json::Json> body = json::Parse(reply.Body);
    ASSERT_TRUE(body && body->is_object()) << reply.Body;
    EXPECT_EQ(json::GetString(*body, "message"), c.message);
  }
  const backend::HttpReply huge = Raw("PUT", "/v2/storage", std::string(64 * 1024 * 1024, ' '), "Bearer x");
  EXPECT_EQ(huge.Status, 413);
}

TEST_F(BackendHttpServerTest, OnlyLoopbackAddressesAreServed) {
  EXPECT_THROW(BackendHttpServer(*backend, kServerKey, "0.0.0.0", 0), std::invalid_argument);
  EXPECT_THROW(BackendHttpServer(*backend, kServerKey, "192.0.2.1", 0), std::invalid_argument);
}

TEST_F(BackendHttpServerTest, TheContentFolderIsServedByPlainPathsOnly) {
  namespace fs = std::filesystem;
  const fs::path content = harness.DataDir() / "content";
  fs::create_directories(content / "banners");
  std::ofstream(content / "banners" / "spring_hud.png", std::ios::binary) << "not an image, only bytes";
  std::ofstream(harness.DataDir() / "secret.txt") << "outside";
  fs::create_symlink(harness.DataDir() / "secret.txt", content / "banners" / "link.png");
  BackendHttpServer withContent(*backend, kServerKey, "127.0.0.1", 0, content);
  const backend::ServerAddress at{"http", "127.0.0.1", withContent.Port()};
  const auto send = [&](const std::string& method, const std::string& target) {
    backend::HttpRequest request;
    request.Method = method;
    request.Target = target;
    return backend::HttpTransport::Send(at, request, 5.0, 1 << 20, "test");
  };
  const backend::HttpReply file = send("GET", "/content/banners/spring_hud.png?v=2");
  EXPECT_EQ(file.Status, 200);
  EXPECT_EQ(file.Body, "not an image, only bytes");
  for (const char* target : {"/content/../secret.txt", "/content/banners/../../secret.txt", "/content//secret.txt",
                             "/content/banners/%2e%2e/spring_hud.png", "/content/banners\\..\\..\\secret.txt",
                             "/content/banners/link.png", "/content/banners", "/content/banners/missing.png"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(send("GET", target).Status, 404);
  }
  EXPECT_EQ(Raw("GET", "/content/banners/spring_hud.png", "", "").Status, 404) << "served only with a content folder";
  withContent.Stop();
}

}  // namespace
}  // namespace tilvane::server_host
