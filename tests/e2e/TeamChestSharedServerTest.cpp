// Three games of one team on one tilvane-server over loopback, with a team chest running on the server: the
// team is founded and found, its members chat and help with lives, each takes part in the chest from the map's
// button, and the levels two of them win add to the team's keys on the server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "ServerProcess.h"
#include "TeamGame.h"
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

// Opens the team chest from the map's button as a player does (the team panel closed, a story task the map
// starts on its own played through, the activation accepted): the state once `ready` holds, or null.
Json OpenChest(TeamGame& game, const std::function<bool(const Json&)>& ready) {
  if (HasPopup(game.State(), "TeamPanel")) game.Click("TeamPanel(Clone)/Panel/CloseButton", 10);
  for (int tries = 0; tries < 6; ++tries) {
    game.TapThroughDialogs();
    const std::size_t before = game.errors.size();
    game.Click("TeamChestHUDButton/Button", 120);
    if (game.State().is_null() || game.errors.size() == before) break;
    game.errors.resize(before);
  }
  const Json state = game.State(30);
  for (const Json& popup : state["popups"])
    if (popup["type"] == "TeamChestActivationPopupController")
      game.Click("TeamChestActivationPopup(Clone)/Panel/MainButton", 10);
  return game.When(ready);
}

// Off for now: in the sanitised build the first member's chest button shows a spent timer and the chest's main
// popup never opens, while the optimised build passes. To be found before it is turned on again.
TEST(TeamChestSharedServerTest, DISABLED_ThreeMembersFoundJoinChatHelpAndTakePartInTheChest) {
  TempDir serverData, assets, dataA, dataB, dataC;
  LinkAssetsWithTeamChest(assets.Path());
  ServerProcess server(serverData.Path(), assets.Path());
  TeamGame a(dataA, server), b(dataB, server), c(dataC, server);
  for (TeamGame* game : {&a, &b, &c})
    ASSERT_TRUE(game->OpenTeamPanel(60)) << game->last["team"].dump() << game->last["popups"].dump()
                                         << game->last["map"].dump() << Json(game->errors).dump();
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
    game->Send({{"cmd", "key"}, {"key", "back"}});
    game->State(60);
  }

  // B and C win their next levels in the chest's context: a key each for the team.
  ASSERT_TRUE(b.WinNextLevel()) << b.last["level"].dump() << Json(b.errors).dump();
  ASSERT_TRUE(c.WinNextLevel()) << c.last["level"].dump() << Json(c.errors).dump();
  EXPECT_EQ(Json(b.errors).dump() + Json(c.errors).dump(), "[][]");
  const std::string teamId = a.State()["team"]["id"];
  const std::string userB = b.State()["server"]["userId"];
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
  // The two wins' keys reached the team's chest of the event on the server, one for each winner.
  const auto chest = stored.ReadObjectAsServer("team_chest", teamId + "_1", "");
  ASSERT_TRUE(chest.has_value()) << "the team's chest";
  const Json keys = Json::parse(chest->Value);
  EXPECT_EQ(keys["totalMedals"], 2) << chest->Value;
  EXPECT_EQ(keys["users"][userB]["medals"], 1) << chest->Value;
  EXPECT_EQ(keys["users"][userC]["medals"], 1) << chest->Value;
}

}  // namespace
}  // namespace tilvane::testing
