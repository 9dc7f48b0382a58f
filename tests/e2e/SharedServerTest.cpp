#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "GameProcess.h"
#include "ServerProcess.h"
#include "platform/backend/EmbeddedBackend.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

std::vector<std::string> GameArgs(const TempDir& data, const ServerProcess& server) {
  return {"--headless", "--data-dir", data.Path().string(), "--script", "-", "--server", server.Url()};
}

// Runs the game until it is signed in on the server (real time passes for the network): its state's
// server section, or null when it never signs in.
nlohmann::json SignedIn(GameSession& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    game.Send(R"({"cmd":"frames","n":6})");
    game.Send(R"({"cmd":"state"})");
    const nlohmann::json state = nlohmann::json::parse(game.ReadLine(), nullptr, false);
    if (state.is_discarded()) return nullptr;
    if (state["server"].is_object() && !state["server"]["userId"].get<std::string>().empty()) return state["server"];
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// Lets the game's first mirror writes go (game time), then quits it.
void RunOnAndQuit(GameSession& game) {
  for (int i = 0; i < 50; ++i) {
    game.Send(R"({"cmd":"frames","n":60})");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  game.Send(R"({"cmd":"quit"})");
  const ProcessResult ended = game.Finish();
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
}

// Runs the game a few frames at a time until `ready` holds of its state (real time passes for the network):
// that state, or null when it never does.
nlohmann::json StateWhen(GameSession& game, const std::function<bool(const nlohmann::json&)>& ready) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    game.Send(R"({"cmd":"frames","n":6})");
    game.Send(R"({"cmd":"state"})");
    const nlohmann::json state = nlohmann::json::parse(game.ReadLine(), nullptr, false);
    if (state.is_discarded()) return nullptr;
    if (ready(state)) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

TEST(SharedServerTest, TwoGamesOnOneServerAreTwoGuestsEachMirroringItsOwnDataAndARestartIsTheSamePlayer) {
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());

  std::string userA, userB;
  {
    GameSession gameA(GameArgs(dataA, server));
    GameSession gameB(GameArgs(dataB, server));
    const nlohmann::json a = SignedIn(gameA);
    const nlohmann::json b = SignedIn(gameB);
    ASSERT_TRUE(a.is_object() && b.is_object()) << gameA.Finish().err << gameB.Finish().err;
    userA = a["userId"];
    userB = b["userId"];
    EXPECT_NE(userA, userB);
    EXPECT_TRUE(a["guest"].get<bool>() && b["guest"].get<bool>());
    RunOnAndQuit(gameA);
    RunOnAndQuit(gameB);
  }
  {
    GameSession again(GameArgs(dataA, server));
    const nlohmann::json a = SignedIn(again);
    ASSERT_TRUE(a.is_object()) << again.Finish().err;
    EXPECT_EQ(a["userId"], userA);
    RunOnAndQuit(again);
  }
  EXPECT_EQ(server.Stop(), 0);

  backend::EmbeddedBackend::Options options;
  options.databaseFile = serverData.Path() / "backend.db";
  backend::EmbeddedBackend stored(options);
  for (const std::string& user : {userA, userB}) {
    const auto resources = stored.ReadObjectAsServer("Client", "ResourcesData", user);
    ASSERT_TRUE(resources.has_value()) << "the balances of " << user << " are mirrored";
    EXPECT_EQ(resources->UserId, user);
    EXPECT_TRUE(nlohmann::json::parse(resources->Value, nullptr, false).is_object()) << resources->Value;
  }
}

TEST(SharedServerTest, ADirectMessageFromOneGameReachesTheOtherGamesSocket) {
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());
  GameSession gameA(GameArgs(dataA, server));
  GameSession gameB(GameArgs(dataB, server));
  const nlohmann::json a = SignedIn(gameA);
  const nlohmann::json b = SignedIn(gameB);
  ASSERT_TRUE(a.is_object() && b.is_object()) << gameA.Finish().err << gameB.Finish().err;
  const std::string userA = a["userId"], userB = b["userId"];

  // B listens on the direct channel with A before A writes to it.
  gameB.Send(nlohmann::json{{"cmd", "directChat"}, {"with", userA}}.dump());
  const nlohmann::json joined = StateWhen(gameB, [&](const nlohmann::json& state) {
    return state["directMessages"].is_object() &&
           (state["directMessages"]["joined"] == nlohmann::json::array({userA}) ||
            !state["directMessages"]["failed"].empty());
  });
  ASSERT_TRUE(joined.is_object());
  ASSERT_EQ(joined["directMessages"]["failed"], nlohmann::json::array()) << joined["directMessages"].dump();
  gameA.Send(nlohmann::json{{"cmd", "directMessage"}, {"to", userB}, {"content", {{"text", "hello B"}}}}.dump());
  const nlohmann::json sent = StateWhen(gameA, [](const nlohmann::json& state) {
    return state["directMessages"].is_object() &&
           !(state["directMessages"]["sent"].empty() && state["directMessages"]["failed"].empty());
  });
  ASSERT_TRUE(sent.is_object());
  ASSERT_EQ(sent["directMessages"]["failed"], nlohmann::json::array()) << sent["directMessages"].dump();
  ASSERT_EQ(sent["directMessages"]["sent"].size(), 1u);
  EXPECT_EQ(sent["directMessages"]["sent"][0]["to"], userB);

  const nlohmann::json received = StateWhen(gameB, [](const nlohmann::json& state) {
    return state["directMessages"].is_object() && !state["directMessages"]["received"].empty();
  });
  ASSERT_TRUE(received.is_object()) << "B's socket never received A's message";
  const nlohmann::json& message = received["directMessages"]["received"][0];
  EXPECT_EQ(message["senderId"], userA);
  EXPECT_EQ(message["content"], (nlohmann::json{{"text", "hello B"}}));
  EXPECT_EQ(received["directMessages"]["received"].size(), 1u);
  gameA.Send(R"({"cmd":"quit"})");
  gameB.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(gameA.Finish().exitCode, 0);
  EXPECT_EQ(gameB.Finish().exitCode, 0);
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace tilvane::testing
