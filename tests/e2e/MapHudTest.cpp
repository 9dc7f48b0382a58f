/*
 * Drives one game process on fresh data past the splash and checks what the state reports for the
 * idle map's buttons and bars. It then clicks play and sends the Back key, reading the map state
 * after each so that the return to Default is known to start from LevelStatus.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

bool Has(const Json& list, const char* name) { return std::find(list.begin(), list.end(), Json(name)) != list.end(); }

// The idle map's heads-up display as the driver reports it, and its play button and the Back key at work.
TEST(MapHudTest, TheDriverReportsTheHudAndItsPlayButtonEntersTheLevelsState) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  // Holds its own copy of the map part, because hud below is a reference into it and must not
  // outlive the state it was read from.
  const Json map = player.StateAfter(120)["map"];
  ASSERT_TRUE(map["hud"].is_object()) << map;
  const Json& hud = map["hud"];
  EXPECT_EQ(hud["iconsOut"], false);
  EXPECT_EQ(hud["bars"]["level"], "1") << "a fresh player's first level";
  EXPECT_TRUE(hud["bars"]["coins"].is_string());
  EXPECT_TRUE(Has(hud["buttons"], "PlayButton")) << hud["buttons"];
  EXPECT_TRUE(Has(hud["buttons"], "TaskListButton")) << hud["buttons"];
  EXPECT_FALSE(Has(hud["buttons"], "ReferralButton")) << "not before level 4";

  player.Click("MapHud/PlayButton");
  EXPECT_EQ(player.StateAfter(30)["map"]["state"], "LevelStatus");
  player.Send({{"cmd", "key"}, {"key", "back"}});
  EXPECT_EQ(player.StateAfter(30)["map"]["state"], "Default") << "Back leaves the level's state";
}

}  // namespace
}  // namespace tilvane::testing
