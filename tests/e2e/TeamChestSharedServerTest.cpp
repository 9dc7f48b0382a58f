// Three games of one team on one tilvane-server over loopback, with a team chest running on the server: the
// team is founded and found, its members chat and help with lives, each takes part in the chest from the map's
// button, and the levels they win add to the team's keys on the server, show on each member's chest and, once a
// member's game starts again, on its rating tab.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ServerProcess.h"
#include "TeamGame.h"
#include "app/config/Settings.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/ServerAddress.h"
#include "platform/crypto/Base64.h"
#include "platform/backend/EmbeddedBackend.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

namespace fs = std::filesystem;

// The game's assets as links, with a team chest from today's start for a week in every market's general
// configuration the server seeds.
void LinkAssetsWithTeamChest(const fs::path& into) {
  const fs::path assets = std::getenv("TILVANE_ASSETS_DIR");
  for (const auto& entry : fs::directory_iterator(assets))
    if (entry.path().filename() != "backend") fs::create_directory_symlink(entry.path(), into / entry.path().filename());
  const fs::path storage = into / "backend" / "storage";
  fs::create_directories(storage / "config");
  for (const auto& entry : fs::directory_iterator(assets / "backend" / "storage"))
    if (entry.path().filename() != "config") fs::create_directory_symlink(entry.path(), storage / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(assets / "backend" / "storage" / "config")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    if (entry.path().filename().string().starts_with("general_")) {
      Json config = Json::parse(document);
      config["teamChest"] = {{"number", 1},        {"isLive", true},          {"preStartTime", "seed-1d"},
                             {"startTime", "seed"}, {"endTime", "seed+7d"},    {"duration", 168},
                             {"deadline", "seed+7d"}, {"postActiveDuration", 24}, {"minVersion", 1}};
      document = config.dump(2);
    }
    std::ofstream(storage / "config" / entry.path().filename()) << document;
  }
}

bool HasPopup(const Json& state, const char* name) {
  for (const Json& popup : state["team"]["openPopups"])
    if (popup == name) return true;
  return false;
}

// Closes a message popup over the chat (the welcome after a join).
void CloseMessage(TeamGame& game, const Json& state) {
  for (const Json& popup : state["popups"])
    if (popup["type"] == "MessagePopupController")
      for (const Json& button : popup["buttons"])
        if (button["shown"] == true && button["path"].get<std::string>().find("BlurBackground") == std::string::npos) {
          game.Click(button["path"]);
          return;
        }
}

void JoinTheOnlyTeam(TeamGame& game) {
  game.Click(std::string(kPanel) + "PreJoin/JoinPage/Page/RandomTeamButton");
  ASSERT_FALSE(game.When([](const Json& s) { return HasPopup(s, "TeamDetails"); }).is_null());
  game.Click("TeamDetailsPopUp(Clone)/Panel/JoinButton");
  const Json joined = game.ChatReady();
  ASSERT_FALSE(joined.is_null()) << Json(game.errors).dump();
  EXPECT_EQ(joined["team"]["name"], "Maple");
  CloseMessage(game, joined);
}

// The chest's texts and any story dialog on screen, for a failure's message.
std::string ChestTexts(const Json& state) {
  Json texts = Json::array();
  for (const Json& object : state["objects"])
    if (object["path"].get<std::string>().find("TeamChest") != std::string::npos && object.contains("text"))
      texts.push_back(object);
  return texts.dump();
}

bool HasPopupOfType(const Json& state, const char* type) {
  for (const Json& popup : state["popups"])
    if (popup["type"] == type) return true;
  return false;
}

// Closes the popups the map opened by itself over the chest's button (another event's activation, an offer),
// with their close buttons. Which of them the map opens, and when, depends on how soon each event's
// configuration arrived from the server.
void CloseOtherPopups(TeamGame& game) {
  const Json state = game.State();
  for (const Json& popup : state["popups"]) {
    if (popup["type"].get<std::string>().starts_with("TeamChest")) continue;
    for (const Json& button : popup["buttons"])
      if (button["shown"] == true && button["path"].get<std::string>().ends_with("/CloseButton")) {
        game.Click(button["path"], 10);
        break;
      }
  }
}

// Presses `path` until the game takes the press (a story line or a popup over it may take the first ones):
// whether it did. The press's answer comes with the state after it.
bool PressUntilTaken(TeamGame& game, const std::string& path) {
  for (int tries = 0; tries < 8; ++tries) {
    game.Click(path, 20);
    const std::size_t before = game.errors.size();
    if (game.State(20).is_null()) return false;
    if (game.errors.size() == before) return true;
    const bool askedForAName = game.errors.back()["error"].get<std::string>().find("by \"NameInputPopup") != std::string::npos;
    game.errors.resize(before);
    if (askedForAName) {
      // A story line asks the player's name.
      game.Send({{"cmd", "type"}, {"path", "NameInputPopup(Clone)/Panel/InputField"}, {"text", "Ari"}});
      game.Click("NameInputPopup(Clone)/Panel/ConfirmButton", 10);
    }
    CloseOtherPopups(game);
    game.TapThroughDialogs();
  }
  return false;
}

// A slow build answers late: the chest's steps wait this long for the game and the server.
constexpr std::chrono::seconds kChestWait{120};

// Closes the team panel as a player does: its close button, then the back key. Whether it closed. The game lets
// a press drop in the half second after another button's (30 frames of a script), so the press waits out that
// long and is made again while the panel stays. A press that comes as the panel goes finds no button: that
// answer is not kept.
bool ClosePanel(TeamGame& game) {
  constexpr const char* kClose = "TeamPanel(Clone)/Panel/CloseButton";
  const auto closed = [](const Json& s) { return !HasPopup(s, "TeamPanel"); };
  bool done = false;
  for (int tries = 0; tries < 4 && !done; ++tries) {
    game.Click(kClose, 40);
    done = !game.When(closed, std::chrono::seconds(20)).is_null();
  }
  if (!done) {
    game.Send({{"cmd", "key"}, {"key", "back"}});
    done = !game.When(closed, std::chrono::seconds(20)).is_null();
  }
  std::erase_if(game.errors, [&](const Json& e) { return e["error"].get<std::string>().find(kClose) != std::string::npos; });
  return done;
}

// Opens the team chest from the map's button as a player does (the team panel closed, a story task the map
// starts on its own played through, the activation accepted): the state once `ready` holds, or null. The
// map may open the activation popup by itself before the button is pressed.
Json OpenChest(TeamGame& game, const std::function<bool(const Json&)>& ready) {
  if (HasPopup(game.State(), "TeamPanel") && !ClosePanel(game)) return nullptr;
  game.TapThroughDialogs();
  const auto shows = [](const Json& s) {
    return HasPopupOfType(s, "TeamChestActivationPopupController") || HasPopup(s, "TeamChestMain") ||
           ActivePathEndingIn(s, "TeamChestHUDButton/Button/ActiveMode/Label").has_value();
  };
  Json state = game.When(shows, kChestWait);
  if (state.is_null()) return nullptr;
  if (!HasPopupOfType(state, "TeamChestActivationPopupController") && !HasPopup(state, "TeamChestMain")) {
    if (!PressUntilTaken(game, "TeamChestHUDButton/Button")) return nullptr;
    state = game.When([](const Json& s) {
      return HasPopupOfType(s, "TeamChestActivationPopupController") || HasPopup(s, "TeamChestMain");
    }, kChestWait);
    if (state.is_null()) return nullptr;
  }
  if (HasPopupOfType(state, "TeamChestActivationPopupController") &&
      !PressUntilTaken(game, "TeamChestActivationPopup(Clone)/Panel/MainButton"))
    return nullptr;
  return game.When(ready, kChestWait);
}

// Closes the chest's main popup with its close button, as a player does.
bool CloseChest(TeamGame& game) {
  if (!PressUntilTaken(game, "TeamChestMainPopup(Clone)/Panel/CloseButton")) return false;
  return !game.When([](const Json& s) { return !HasPopup(s, "TeamChestMain"); }, kChestWait).is_null();
}

TEST(TeamChestSharedServerTest, ThreeMembersFoundJoinChatHelpAndTakePartInTheChest) {
  TempDir serverData, assets, dataA, dataB, dataC;
  LinkAssetsWithTeamChest(assets.Path());
  ServerProcess server(serverData.Path(), assets.Path());
  TeamGame a(dataA, server), b(dataB, server), c(dataC, server);
  for (TeamGame* game : {&a, &b, &c})
    ASSERT_TRUE(game->OpenTeamPanel(60)) << game->last["team"].dump() << game->last["popups"].dump()
                                         << game->last["map"].dump() << Json(game->errors).dump();
  const std::string userA = a.State()["server"]["userId"];
  const std::string userC = c.State()["server"]["userId"];

  // A founds the open team "Maple"; B and C find it and join.
  a.Click(std::string(kPanel) + "PreJoin/Tabs/CreateTab");
  a.Send({{"cmd", "type"}, {"path", std::string(kPanel) + "PreJoin/CreatePage/Page/NameInput"}, {"text", "Maple"}});
  a.Send({{"cmd", "type"}, {"path", std::string(kPanel) + "PreJoin/CreatePage/Page/DescriptionInput"}, {"text", "Open to all"}});
  a.Click(std::string(kPanel) + "PreJoin/CreatePage/Page/CreateButton", 30);
  ASSERT_FALSE(a.ChatReady().is_null()) << Json(a.errors).dump() << a.last["team"].dump() << a.last["popups"].dump();
  JoinTheOnlyTeam(b);
  JoinTheOnlyTeam(c);
  ASSERT_FALSE(a.When([](const Json& s) { return TeamGame::RowsWith(s, "kind", "Joined").size() == 2; }).is_null())
      << "the server announces both joins to A";

  // A and B chat both ways.
  a.Write("hello from A");
  ASSERT_FALSE(b.When([](const Json& s) { return !TeamGame::RowsWith(s, "text", "hello from A").empty(); }).is_null());
  b.Write("hello from B");
  ASSERT_FALSE(a.When([](const Json& s) { return !TeamGame::RowsWith(s, "text", "hello from B").empty(); }).is_null());

  // C asks for lives; B helps.
  c.Click(std::string(kPanel) + "PostJoin/ChatPage/Page/SendLifeRequestButton");
  ASSERT_FALSE(c.When([](const Json& s) { return s["teamChat"]["waitingForLives"] == true; }).is_null());
  const Json request = b.When([](const Json& s) { return !TeamGame::RowsWith(s, "kind", "LifeDonateRequest").empty(); });
  ASSERT_FALSE(request.is_null()) << "C's request never reached B";
  const std::string requestId = TeamGame::Row(request, "kind", "LifeDonateRequest")["id"];
  b.State(40);
  b.Send({{"cmd", "chatRow"}, {"id", requestId}, {"button", "help"}});
  ASSERT_FALSE(b.When([](const Json& s) {
                  for (const Json& object : s["objects"])
                    if (object["path"] == "IslandTreasureRewards(Clone)/ContinueButton" && object["active"] == true)
                      return true;
                  return false;
                }).is_null())
      << "B's reward screen";
  b.Click("IslandTreasureRewards(Clone)/ContinueButton", 240);
  ASSERT_FALSE(b.When([&](const Json& s) {
                  const auto rows = TeamGame::RowsWith(s, "id", requestId);
                  return !rows.empty() && rows[0]["donors"] == "1/5";
                }).is_null());

  // Each member takes part in the chest from its button.
  for (TeamGame* game : {&a, &b, &c}) {
    ASSERT_FALSE(OpenChest(*game, [](const Json& s) { return HasPopup(s, "TeamChestMain"); }).is_null())
        << Json(game->errors).dump() << ChestTexts(game->last) << game->last["popups"].dump();
    ASSERT_TRUE(CloseChest(*game)) << game->last["popups"].dump();
  }

  // B and C win their next levels in the chest's context: a key each for the team.
  ASSERT_TRUE(b.WinNextLevel()) << b.last["level"].dump() << Json(b.errors).dump();
  ASSERT_TRUE(c.WinNextLevel()) << c.last["level"].dump() << Json(c.errors).dump();
  EXPECT_EQ(Json(b.errors).dump() + Json(c.errors).dump(), "[][]");
  // Each member's chest popup shows the two keys as the team's total once its bar has filled.
  for (TeamGame* game : {&a, &b, &c}) {
    const Json shown = OpenChest(*game, [](const Json& s) {
      return HasPopup(s, "TeamChestMain") && TeamGame::TextOf(s, "TeamChestMainPopup", "ProgressBar/Current") == "2";
    });
    ASSERT_FALSE(shown.is_null()) << ChestTexts(game->last) << Json(game->errors).dump();
    ASSERT_TRUE(CloseChest(*game)) << game->last["popups"].dump();
  }
  const std::string teamId = a.State()["team"]["id"];
  const std::string userB = b.State()["server"]["userId"];

  // A wins the levels at its frontier twice, to level 62; B's game, started again, lists the team with its
  // three members on the rating tab, and A among the players at A's new level.
  ASSERT_TRUE(a.WinNextLevel()) << a.last["level"].dump() << Json(a.errors).dump();
  ASSERT_TRUE(a.WinNextLevel()) << a.last["level"].dump() << Json(a.errors).dump();
  b.Restart(dataB, server);
  ASSERT_FALSE(b.When([](const Json& s) { return s["server"].is_object() && s["server"]["userId"] != ""; }).is_null());
  b.Click("SecondarySplash(Clone)/Buttons/PlayButton", 300);
  b.State(300);
  b.Send({{"cmd", "teamPanel"}, {"post", "Rating"}});
  const auto rowShows = [](const char* list, const char* field, const char* text) {
    return [=](const Json& s) {
      for (const Json& object : s["objects"]) {
        const std::string path = object["path"];
        if (object["active"] == true && path.find(std::string("RatingPage/Page/") + list) != std::string::npos &&
            path.ends_with(field) && object.value("text", "") == text)
          return true;
      }
      return false;
    };
  };
  EXPECT_FALSE(b.When(rowShows("TeamsList", "RatingTeamEntity(Clone)/TeamName", "Maple"), kChestWait).is_null());
  EXPECT_FALSE(b.When(rowShows("TeamsList", "RatingTeamEntity(Clone)/MembersCount/Text", "3/20")).is_null());
  b.Click("TeamPanel(Clone)/Panel/PostJoin/RatingPage/Page/PlayersTabButton", 20);
  EXPECT_FALSE(b.When(rowShows("PlayersList", "RatingUserEntity(Clone)/Level/Text", "62")).is_null())
      << "A at level 62 on B's list of players";
  EXPECT_EQ(Json(b.errors).dump(), "[]");
  a.Quit();
  b.Quit();
  c.Quit();
  EXPECT_EQ(server.Stop(), 0);
  backend::EmbeddedBackend::Options options;
  options.databaseFile = serverData.Path() / "backend.db";
  backend::EmbeddedBackend stored(options);
  const auto record = stored.ReadObjectAsServer("team", "general_data", userC);
  ASSERT_TRUE(record.has_value()) << "C's team record";
  const Json lives = Json::parse(record->Value)["donatedLives"];
  ASSERT_EQ(lives.size(), 1u) << record->Value;
  EXPECT_EQ(lives[0]["donatedCount"], 1);
  // The wins' keys reached the team's chest of the event on the server, one for each of B's and C's wins
  // and two for A's.
  const auto chest = stored.ReadObjectAsServer("team_chest", teamId + "_1", "");
  ASSERT_TRUE(chest.has_value()) << "the team's chest";
  const Json keys = Json::parse(chest->Value);
  EXPECT_EQ(keys["totalMedals"], 4) << chest->Value;
  EXPECT_EQ(keys["users"][userB]["medals"], 1) << chest->Value;
  EXPECT_EQ(keys["users"][userC]["medals"], 1) << chest->Value;
  EXPECT_EQ(keys["users"][userA]["medals"], 2) << chest->Value;
}

// Both team boards are written by the server's "set score" alone: a signed-in client writing its own record
// to either board over the wire is refused, and nothing reaches the board.
TEST(TeamChestSharedServerTest, AClientsOwnRecordOnEitherTeamBoardIsRefused) {
  TempDir serverData;
  ServerProcess server(serverData.Path());
  const backend::ServerAddress address{"http", "127.0.0.1", server.Port()};
  const std::string key = app::Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
  const backend::HttpReply signedIn = backend::HttpTransport::Send(
      address,
      {"POST", "/v2/account/authenticate/custom?create=true&username=ari", R"({"id":"Guest-board-writer-0001"})",
       "Basic " + crypto::Base64::Encode(key + ":")},
      10.0, 1 << 20, "authenticate/custom");
  ASSERT_EQ(signedIn.Status, 200) << signedIn.Body;
  const std::string bearer = "Bearer " + Json::parse(signedIn.Body)["token"].get<std::string>();
  for (const char* board : {"TeamTopTeams_board", "TeamTopPlayers_board"}) {
    SCOPED_TRACE(board);
    const std::string target = std::string("/v2/tournament/") + board;
    // Joined first where the board takes joins, so that only the board's own rule can refuse the write.
    backend::HttpTransport::Send(address, {"POST", target + "/join", "", bearer}, 10.0, 1 << 20, "tournament/join");
    const backend::HttpReply written = backend::HttpTransport::Send(
        address, {"POST", target, R"({"score":"5000","subscore":"0"})", bearer}, 10.0, 1 << 20, "tournament/write");
    EXPECT_EQ(written.Status, 403) << written.Body;
    const backend::HttpReply listed =
        backend::HttpTransport::Send(address, {"GET", target, "", bearer}, 10.0, 1 << 20, "tournament/list");
    ASSERT_EQ(listed.Status, 200) << listed.Body;
    EXPECT_EQ(Json::parse(listed.Body).value("records", Json::array()).size(), 0u) << listed.Body;
  }
  EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
}  // namespace tilvane::testing
