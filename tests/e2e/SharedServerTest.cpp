/*
 * Drives real game processes against one server process per test and checks that players see each
 * other's actions. A test starts the server first, hands its address to two games with separate
 * data directories, and waits for both to sign in before sending anything social. The games are
 * steered by JSON commands and observed through the state they report, so a test sends a command,
 * polls the state until it shows the outcome, then asserts on that snapshot. Game frames and real
 * time both have to pass for a reply to arrive, which is why the polling helpers step frames and
 * sleep in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// The data directory decides who the player is: a second game started on the same directory comes
// back as the same user, and two directories give two users.
std::vector<std::string> GameArgs(const TempDir& data, const ServerProcess& server) {
  return {"--headless", "--data-dir", data.Path().string(), "--script", "-", "--server", server.Url()};
}

// Runs the game until it is signed in on the server (real time passes for the network): its state's
// server section, or null when it never signs in.
nlohmann::json SignedIn(GameSession& game) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    // Running frames prints nothing and the state command prints one line, so the single ReadLine
    // below pairs with the state just asked for. A further command that answers would need its own
    // read here.
    game.Send(R"({"cmd":"frames","n":6})");
    game.Send(R"({"cmd":"state"})");
    // Parsing with exceptions off turns unreadable output into a discarded value, so the caller
    // gets null and can fail with the game's error output instead of an exception.
    const nlohmann::json state = nlohmann::json::parse(game.ReadLine(), nullptr, false);
    if (state.is_discarded()) return nullptr;
    // The server section can be there before sign-in is complete; a non-empty userId is what marks
    // it as done.
    if (state["server"].is_object() && !state["server"]["userId"].get<std::string>().empty()) return state["server"];
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// Lets the game's first mirror writes go (game time), then quits it.
void RunOnAndQuit(GameSession& game) {
  // 50 rounds of 60 frames make 3000 frames of game time spread over at least one second of real
  // time. No state is requested, so no output is left waiting to be read.
  for (int i = 0; i < 50; ++i) {
    game.Send(R"({"cmd":"frames","n":60})");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  game.Send(R"({"cmd":"quit"})");
  const ProcessResult ended = game.Finish();
  // An expectation rather than an assertion: a bad exit is recorded, and the caller still goes on
  // to quit its other game.
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
}

// Runs the game a few frames at a time until `ready` holds of its state (real time passes for the network):
// that state, or null when it never does.
nlohmann::json StateWhen(GameSession& game, const std::function<bool(const nlohmann::json&)>& ready) {
  // The deadline is only checked between polls, and it bounds the wait for a condition that is
  // never met. Callers test the result with is_object, since null stands for both a timeout and
  // unreadable output.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    game.Send(R"({"cmd":"frames","n":6})");
    game.Send(R"({"cmd":"state"})");
    const nlohmann::json state = nlohmann::json::parse(game.ReadLine(), nullptr, false);
    if (state.is_discarded()) return nullptr;
    // The whole state is returned, not one section, so callers can check several sections of the
    // same moment.
    if (ready(state)) return state;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

TEST(SharedServerTest, TwoGamesOnOneServerAreTwoGuestsEachMirroringItsOwnDataAndARestartIsTheSamePlayer) {
  // The directories are declared before the processes that use them, so they are destroyed after
  // them.
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());

  // Kept outside the block because the ids are compared with the restarted game's and used to look
  // up the stored data after both sessions have ended.
  std::string userA, userB;
  {
    GameSession gameA(GameArgs(dataA, server));
    GameSession gameB(GameArgs(dataB, server));
    const nlohmann::json a = SignedIn(gameA);
    const nlohmann::json b = SignedIn(gameB);
    // The streamed part runs only when the assertion fails, so Finish does not end the games on
    // the normal path.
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
  // The server is stopped before its database file is opened directly below, so what is read is
  // what it left on disk.
  EXPECT_EQ(server.Stop(), 0);

  backend::EmbeddedBackend::Options options;
  options.databaseFile = serverData.Path() / "backend.db";
  backend::EmbeddedBackend stored(options);
  for (const std::string& user : {userA, userB}) {
    // The object is looked up by owner, so finding one for each id shows that both games wrote
    // under their own user.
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
  // A failure also ends the wait, so a refused join is reported at once by the check on the failed
  // list rather than after 30 seconds.
  const nlohmann::json joined = StateWhen(gameB, [&](const nlohmann::json& state) {
    return state["directMessages"].is_object() &&
           (state["directMessages"]["joined"] == nlohmann::json::array({userA}) ||
            !state["directMessages"]["failed"].empty());
  });
  ASSERT_TRUE(joined.is_object());
  ASSERT_EQ(joined["directMessages"]["failed"], nlohmann::json::array()) << joined["directMessages"].dump();
  gameA.Send(nlohmann::json{{"cmd", "directMessage"}, {"to", userB}, {"content", {{"text", "hello B"}}}}.dump());
  // Holds as soon as either list has an entry; the checks below tell a sent message from a failed
  // one.
  const nlohmann::json sent = StateWhen(gameA, [](const nlohmann::json& state) {
    return state["directMessages"].is_object() &&
           !(state["directMessages"]["sent"].empty() && state["directMessages"]["failed"].empty());
  });
  ASSERT_TRUE(sent.is_object());
  ASSERT_EQ(sent["directMessages"]["failed"], nlohmann::json::array()) << sent["directMessages"].dump();
  ASSERT_EQ(sent["directMessages"]["sent"].size(), 1u);
  EXPECT_EQ(sent["directMessages"]["sent"][0]["to"], userB);

  // B only moves on while its frames are stepped, so this polling is also what lets it take the
  // message in.
  const nlohmann::json received = StateWhen(gameB, [](const nlohmann::json& state) {
    return state["directMessages"].is_object() && !state["directMessages"]["received"].empty();
  });
  ASSERT_TRUE(received.is_object()) << "B's socket never received A's message";
  const nlohmann::json& message = received["directMessages"]["received"][0];
  EXPECT_EQ(message["senderId"], userA);
  EXPECT_EQ(message["content"], (nlohmann::json{{"text", "hello B"}}));
  // Exactly one entry: the message must not be delivered twice.
  EXPECT_EQ(received["directMessages"]["received"].size(), 1u);
  gameA.Send(R"({"cmd":"quit"})");
  gameB.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(gameA.Finish().exitCode, 0);
  EXPECT_EQ(gameB.Finish().exitCode, 0);
  EXPECT_EQ(server.Stop(), 0);
}

// The driver's friends and notifications: A asks for B by user name; B is told (code -2) and lists A as a
// request received, A lists B as a request sent; B's acceptance by id makes them friends on both sides and
// tells A (code -3); clearing a notification removes it from B's next reading.
TEST(SharedServerTest, AFriendRequestByNameIsNotifiedListedOnBothSidesAndAcceptedById) {
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());
  GameSession gameA(GameArgs(dataA, server));
  GameSession gameB(GameArgs(dataB, server));
  ASSERT_TRUE(SignedIn(gameA).is_object() && SignedIn(gameB).is_object()) << gameA.Finish().err << gameB.Finish().err;
  // The done list grows over the whole session, so the count is a running total per section and
  // not per command. For A's friends, the add makes 1, the first refresh 2 and the last refresh 3.
  // A failure satisfies the condition too, which is why the failed lists are checked separately.
  auto done = [](const char* section, std::size_t count) {
    return [section, count](const nlohmann::json& state) {
      return state[section].is_object() && (state[section]["done"].size() >= count || !state[section]["failed"].empty());
    };
  };
  // The friends section is waited for on its own, because being signed in does not by itself mean
  // it is filled.
  const nlohmann::json a = StateWhen(gameA, [](const nlohmann::json& s) { return s["friends"].is_object(); });
  const nlohmann::json b = StateWhen(gameB, [](const nlohmann::json& s) { return s["friends"].is_object(); });
  ASSERT_TRUE(a.is_object() && b.is_object());
  const std::string userA = a["server"]["userId"], userB = b["server"]["userId"];
  const std::string nameB = b["friends"]["username"];
  ASSERT_FALSE(nameB.empty());

  // Each operation runs on its own; the next is sent once the last is done.
  gameA.Send(nlohmann::json{{"cmd", "friends"}, {"op", "add"}, {"username", nameB}}.dump());
  ASSERT_TRUE(StateWhen(gameA, done("friends", 1)).is_object());
  gameA.Send(R"({"cmd":"friends","op":"refresh"})");
  const nlohmann::json asked = StateWhen(gameA, done("friends", 2));
  ASSERT_TRUE(asked.is_object());
  ASSERT_EQ(asked["friends"]["failed"], nlohmann::json::array()) << asked["friends"].dump();
  // The state is seen from the reader's side: 1 is a request sent, 2 a request received and 0 a
  // friendship. The same request is therefore 1 in A's list and 2 in B's.
  EXPECT_EQ(asked["friends"]["list"], (nlohmann::json::array({{{"userId", userB}, {"username", nameB}, {"state", 1}}})));

  gameB.Send(R"({"cmd":"notifications","op":"refresh"})");
  ASSERT_TRUE(StateWhen(gameB, done("notifications", 1)).is_object());
  gameB.Send(R"({"cmd":"friends","op":"refresh"})");
  // The notifications part already holds from the wait above; asking for both yields one snapshot
  // that covers both sections.
  const nlohmann::json told = StateWhen(gameB, [&](const nlohmann::json& s) {
    return done("notifications", 1)(s) && done("friends", 1)(s);
  });
  ASSERT_TRUE(told.is_object());
  ASSERT_EQ(told["notifications"]["failed"], nlohmann::json::array()) << told["notifications"].dump();
  // A reference into told, which must stay alive because the notification's id is used again for
  // the clear command.
  const nlohmann::json& cached = told["notifications"]["cached"];
  ASSERT_EQ(cached.size(), 1u) << cached.dump();
  EXPECT_EQ(cached[0]["code"], -2);
  EXPECT_EQ(cached[0]["senderId"], userA);
  ASSERT_EQ(told["friends"]["list"].size(), 1u) << told["friends"].dump();
  EXPECT_EQ(told["friends"]["list"][0]["userId"], userA);
  EXPECT_EQ(told["friends"]["list"][0]["state"], 2);

  // The same add operation that made the request accepts it here, because A has already asked B.
  gameB.Send(nlohmann::json{{"cmd", "friends"}, {"op", "add"}, {"userId", userA}}.dump());
  ASSERT_TRUE(StateWhen(gameB, done("friends", 2)).is_object());
  gameB.Send(nlohmann::json{{"cmd", "notifications"}, {"op", "clear"}, {"ids", {cached[0]["id"]}}}.dump());
  gameB.Send(R"({"cmd":"friends","op":"refresh"})");
  // Running totals for B: refresh and clear make 2 for notifications; refresh, add and refresh
  // make 3 for friends.
  const nlohmann::json accepted = StateWhen(gameB, [&](const nlohmann::json& s) {
    return done("notifications", 2)(s) && done("friends", 3)(s);
  });
  ASSERT_TRUE(accepted.is_object());
  EXPECT_EQ(accepted["friends"]["failed"], nlohmann::json::array()) << accepted["friends"].dump();
  EXPECT_EQ(accepted["notifications"]["cached"], nlohmann::json::array()) << "cleared, then read again";
  ASSERT_EQ(accepted["friends"]["list"].size(), 1u);
  EXPECT_EQ(accepted["friends"]["list"][0]["state"], 0);

  gameA.Send(R"({"cmd":"notifications","op":"refresh"})");
  ASSERT_TRUE(StateWhen(gameA, done("notifications", 1)).is_object());
  gameA.Send(R"({"cmd":"friends","op":"refresh"})");
  const nlohmann::json friends = StateWhen(gameA, [&](const nlohmann::json& s) {
    return done("notifications", 1)(s) && done("friends", 3)(s);
  });
  ASSERT_TRUE(friends.is_object());
  ASSERT_EQ(friends["notifications"]["cached"].size(), 1u) << friends["notifications"].dump();
  EXPECT_EQ(friends["notifications"]["cached"][0]["code"], -3);
  EXPECT_EQ(friends["friends"]["list"][0]["state"], 0);

  gameA.Send(R"({"cmd":"quit"})");
  gameB.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(gameA.Finish().exitCode, 0);
  EXPECT_EQ(gameB.Finish().exitCode, 0);
  EXPECT_EQ(server.Stop(), 0);
}


// The cheat panel's social diagnostics in a developer build, between two friends on one server: each writes
// what it finds to the log the state's debugLog shows.
TEST(SharedServerTest, TheCheatPanelsSocialDiagnosticsLogWhatTheyFindBetweenTwoFriends) {
  TempDir serverData, dataA, dataB;
  ServerProcess server(serverData.Path());
  // Only A runs as a developer build, since the diagnostics are sent to A alone; B just has to be
  // a friend.
  GameSession gameA(GameArgs(dataA, server), 0, {"TILVANE_DEVELOPER_BUILD=1"});
  GameSession gameB(GameArgs(dataB, server));
  ASSERT_TRUE(SignedIn(gameA).is_object() && SignedIn(gameB).is_object()) << gameA.Finish().err << gameB.Finish().err;
  auto done = [](std::size_t count) {
    return [count](const nlohmann::json& state) {
      return state["friends"].is_object() && (state["friends"]["done"].size() >= count || !state["friends"]["failed"].empty());
    };
  };
  const nlohmann::json a = StateWhen(gameA, [](const nlohmann::json& s) { return s["friends"].is_object(); });
  const nlohmann::json b = StateWhen(gameB, [](const nlohmann::json& s) { return s["friends"].is_object(); });
  ASSERT_TRUE(a.is_object() && b.is_object());
  const std::string userA = a["server"]["userId"], userB = b["server"]["userId"];
  const std::string nameA = a["friends"]["username"], nameB = b["friends"]["username"];
  // Friends both ways: A asks by name, B accepts by adding A by id.
  gameA.Send(nlohmann::json{{"cmd", "friends"}, {"op", "add"}, {"username", nameB}}.dump());
  ASSERT_TRUE(StateWhen(gameA, done(1)).is_object());
  gameB.Send(nlohmann::json{{"cmd", "friends"}, {"op", "add"}, {"userId", userA}}.dump());
  ASSERT_TRUE(StateWhen(gameB, done(1)).is_object());
  gameA.Send(R"({"cmd":"friends","op":"refresh"})");
  const nlohmann::json friends = StateWhen(gameA, done(2));
  ASSERT_TRUE(friends.is_object());
  ASSERT_EQ(friends["friends"]["list"].size(), 1u) << friends["friends"].dump();
  // The diagnostics below depend on this: a request to someone who is already a friend is what
  // gives the AlreadyFriends line.
  ASSERT_EQ(friends["friends"]["list"][0]["state"], 0) << "friends on both sides";

  // Each debug command answers with one line that echoes its name with a null result. It has to be
  // read here, or the next state poll would take it for the state. The findings themselves come
  // later, through the log.
  const auto debug = [&](const nlohmann::json& line) {
    gameA.Send(line.dump());
    const nlohmann::json answer = nlohmann::json::parse(gameA.ReadLine(), nullptr, false);
    EXPECT_EQ(answer, (nlohmann::json{{"debug", line["debug"]}, {"result", nullptr}})) << line.dump();
  };
  debug({{"debug", "AcceptInvitation"}, {"args", {"Owls"}}});  // nothing cached: nothing happens
  debug({{"debug", "GetInvitationsSentForMe"}});                // none received: nothing written
  debug({{"debug", "SendFriendRequestToUser"}, {"args", {nameB}}});
  debug({{"debug", "GetInvitationStatusForUser"}, {"args", {userB}}});
  debug({{"debug", "PrintIdAndUsername"}});
  debug({{"debug", "GetUserAccountWithUsername"}, {"args", {"nobody-has-this-name"}}});
  debug({{"debug", "GetUserAccountWithUsername"}, {"args", {nameB}}});
  const auto has = [](const nlohmann::json& state, const std::string& line) {
    for (const auto& logged : state["debugLog"])
      if (logged == line) return true;
    return false;
  };
  // The look-ups finish some time after their commands are answered, so the log is polled until
  // three expected lines are in it. The order in which they arrive does not matter.
  const nlohmann::json logged = StateWhen(gameA, [&](const nlohmann::json& s) {
    return has(s, "AddFriend failed: AlreadyFriends") && has(s, "invitation status: None") &&
           std::any_of(s["debugLog"].begin(), s["debugLog"].end(), [&](const nlohmann::json& l) {
             // rfind from position 0 tests for a prefix, so whatever follows the id on the line is
             // ignored.
             return l.get<std::string>().rfind("userId: " + userB, 0) == 0;
           });
  });
  ASSERT_TRUE(logged.is_object()) << gameA.Finish().err;
  EXPECT_TRUE(has(logged, "[usernmae: " + nameA + "]"));
  EXPECT_TRUE(has(logged, "[id: " + userA + "]"));
  int lookUps = 0;
  // Adds 1 for each line that starts with the prefix. Two names were looked up and only B's
  // exists, so the total is 1.
  for (const auto& line : logged["debugLog"]) lookUps += line.get<std::string>().rfind("userId: ", 0) == 0;
  EXPECT_EQ(lookUps, 1) << "a name nobody has finds nobody";
  EXPECT_FALSE(has(logged, "AddFriend successfully done!"));
  // No line may start with this prefix, which shows that asking for received invitations wrote
  // nothing when there were none.
  for (const auto& line : logged["debugLog"])
    EXPECT_NE(line.get<std::string>().rfind("[InvitationSentForMe]", 0), 0u) << line;
  RunOnAndQuit(gameA);
  RunOnAndQuit(gameB);
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace tilvane::testing
