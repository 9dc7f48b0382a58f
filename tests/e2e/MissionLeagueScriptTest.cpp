/*
 * Runs one scripted visit to a staged mission league and checks two states, one for the tab the
 * popup opens on and one after the click on the leaderboard tab. The number of rows asked for in
 * the script comes back as the size of the leaderboard, so the two must be changed together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A script stages a run of the second mission league, taps its map button, enters its map state and reads
// the popup's missions tab, then its leaderboard rows.
TEST(MissionLeagueScriptTest, TheMapButtonOpensTheLeagueAndTheStateListsItsTabs) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"missionLeague\",\"generation\":2,\"phase\":\"active\",\"rows\":6}\n"
                        "{\"cmd\":\"frames\",\"n\":10}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/NewSquidGameButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"NewSquidGamePopup(Clone)/Panel/LeaderboardTabButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":30}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  const auto missions = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(missions["map"]["state"], "NewSquidGame") << lines[0];
  const auto& views = missions["eventViews"];
  // Without this stop a null eventViews would reach the lookups below, and a const json value that
  // is not an object throws on a lookup by key.
  ASSERT_TRUE(views.is_object()) << lines[0];
  EXPECT_EQ(views["generation"], 2);
  EXPECT_EQ(views["tab"], "game");
  EXPECT_FALSE(views["cards"].empty()) << views;
  EXPECT_TRUE(views["dailyBar"].is_object());
  EXPECT_TRUE(views["leagueSlider"].is_object());
  // The catalogue's two static infinite missions, every won level and the shop, each with its button.
  ASSERT_EQ(views["staticCards"].size(), 2u) << views;
  EXPECT_EQ(views["staticCards"][0]["play"], true);
  EXPECT_EQ(views["staticCards"][1]["shop"], true);
  ASSERT_EQ(views["leagues"].size(), 3u) << views;
  EXPECT_EQ(views["leagues"][0]["league"], 1);
  // The size check above makes index 2 the last of the three leagues.
  EXPECT_EQ(views["leagues"][2]["locked"], true) << "a new run is far from the golden league";

  // Copied by value on purpose: the parsed document is a temporary that is gone after this
  // statement, and a reference to its eventViews would dangle. The missions state above has a name
  // of its own, so views may refer into it.
  const auto board = nlohmann::json::parse(lines[1])["eventViews"];
  ASSERT_TRUE(board.is_object()) << lines[1];
  EXPECT_EQ(board["tab"], "leaderboard");
  ASSERT_EQ(board["topRows"].size(), 6u) << board;
  EXPECT_EQ(board["topRows"][0]["rank"], "1");
  EXPECT_EQ(board["topRows"][0]["name"], "Player 1");
  // Rows count from 0 while ranks count from 1, so the player's own row is the fourth of the six.
  EXPECT_EQ(board["topRows"][3]["own"], true);
}

}  // namespace
}  // namespace tilvane::testing
