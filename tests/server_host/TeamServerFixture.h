// The game server's team functions through the game's client, in the process or over loopback to a
// tilvane-server in the process, with four signed-in players.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/WireClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "support/HarnessTest.h"

namespace tilvane::server_host::testing {

// Sets up an embedded backend with the game's server functions and a client that reaches it
// directly or through an HTTP server on loopback. The route parameter is read once, in the
// constructor; after that the helpers use the common client interface, so a test body is the same
// for both. Calls return tasks that finish while frames run: Await drives them, Reply turns an
// RPC's answer into JSON, and Code reduces that to a refusal code. The key below goes to both the
// HTTP server and its client, which must agree on it.
constexpr const char* kServerKey = "test-server-key";

enum class Route { InProcess, Loopback };

class TeamServerTest : public tilvane::testing::HarnessTest, public ::testing::WithParamInterface<Route> {
 protected:
  // The order matters: the functions are installed before the server starts, and the client exists
  // before the first sign-in.
  TeamServerTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    if (GetParam() == Route::Loopback) {
      // Port 0 lets the system pick a free port, so the client below has to ask the server for the
      // real one.
      server = std::make_unique<BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
      client = std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", server->Port()},
                                                     kServerKey, 5.0);
    } else {
      client = std::make_shared<backend::EmbeddedClient>(*embedded);
    }
    ann = SignIn("Guest-aaaaaaaaaaaaaaaa", "ann");
    bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");
    cat = SignIn("Guest-cccccccccccccccc", "cat");
    dan = SignIn("Guest-dddddddddddddddd", "dan");
  }
  // The scheduler is reset while the server, client and backend still exist, since the members are
  // destroyed only after this body.
  ~TeamServerTest() override {
    async::Scheduler::Main().Reset();
    if (server) server->Stop();
  }
  template <class T>
  T Await(async::Task<T>&& task) {
    // Gives up after 5000 frames, so a call that never finishes fails the test instead of hanging
    // it. Over loopback each frame also sleeps 1 ms, which leaves the server time to answer.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // Signing in again with the same id gives a new session for the same player, which a test needs
  // after moving the clock past the old session's end.
  backend::Session SignIn(const std::string& id, const std::string& username) {
    return Await(client->AuthenticateAsync(backend::Credential::Custom(id), username, true));
  }
  json::Json Reply(const backend::Session& who, const std::string& rpc, const json::Json& payload = json::Json::object()) {
    const backend::RpcResult result = Await(client->RpcAsync(who, rpc, json::Dump(payload)));
    return json::Parse(result.Payload).value_or(json::Json());
  }
  // "" for a success, otherwise the refusal's code.
  std::string Code(const backend::Session& who, const std::string& rpc, const json::Json& payload = json::Json::object()) {
    const json::Json reply = Reply(who, rpc, payload);
    if (reply.value("success", false)) return "";
    // A refusal without a code becomes "?", which matches no code a test expects.
    return reply.value("code", std::string("?"));
  }
  static json::Json TeamDto(const std::string& name, bool open, int minLevel = 0) {
    return {{"name", name}, {"open", open}, {"minLevelToJoin", minLevel}, {"avatar", "3"}, {"description", "about"}, {"lang", "en"}};
  }
  // Returns the new team's id, with `who` as its leader.
  std::string Create(const backend::Session& who, const std::string& name, bool open) {
    const json::Json reply = Reply(who, "create team", TeamDto(name, open));
    EXPECT_TRUE(reply.value("success", false)) << json::Dump(reply);
    return reply["team"]["id"].get<std::string>();
  }
  std::vector<backend::UserGroup> GroupsOf(const backend::Session& who, int limit = 100) {
    return Await(client->ListUserGroupsAsync(who, who.UserId, limit, std::nullopt, "")).UserGroups;
  }
  // Asks as ann and keeps the server's order, which tests compare as it stands.
  std::vector<std::string> MemberNames(const std::string& teamId) {
    std::vector<std::string> names;
    const json::Json reply = Reply(ann, "get team members", {{"teamId", teamId}});
    for (const auto& member : reply["members"])
      names.push_back(member["user"]["username"].get<std::string>());
    return names;
  }

  // Declared before the server and client that are built on it, so it is destroyed after them.
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<BackendHttpServer> server;
  std::shared_ptr<backend::IClient> client;
  backend::Session ann, bob, cat, dan;
};

}  // namespace tilvane::server_host::testing
