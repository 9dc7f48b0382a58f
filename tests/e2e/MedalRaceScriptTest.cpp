#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A staged race from the map's medal race button: the main popup opens through the map's queue with the
// leaderboard and the player's line, the bar moves to the medals won since it was last seen and opens the
// crossed box, whose collect grants its coins and closes the opening; the play button then opens the race's
// pre-level popup.
TEST(MedalRaceScriptTest, AScriptOpensTheRaceFromItsButtonCollectsTheCrossedBoxAndGoesToPlay) {
  TempDir data;
  auto result = RunGame({"--headless", "--seed", "3", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"medalRace\",\"phase\":\"active\",\"rows\":9,\"medals\":5,\"level\":6}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/MedalRaceButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"MedalRaceMainPopup(Clone)/RewardOpening/CollectButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"MedalRaceMainPopup(Clone)/Panel/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;

  const auto opened = nlohmann::json::parse(lines[0]);
  const auto& view = opened["eventViews"];
  ASSERT_TRUE(view.is_object()) << lines[0];
  EXPECT_EQ(view["popup"], "main");
  EXPECT_EQ(view["title"], "Spring race");
  EXPECT_EQ(view["counter"], "5/10");
  EXPECT_TRUE(view["play"]);
  EXPECT_FALSE(view["claim"]);
  ASSERT_EQ(view["topRows"].size(), 9u);
  EXPECT_TRUE(view["topRows"][3]["own"]) << "the player fourth";
  EXPECT_EQ(view["openingBoxes"], nlohmann::json::array({0})) << "the first step's box, crossed at 5 medals";
  EXPECT_TRUE(view["collect"]);
  const int coins = opened["balances"]["coins"];

  const auto collected = nlohmann::json::parse(lines[1]);
  EXPECT_TRUE(collected["eventViews"]["openingBoxes"].empty()) << lines[1];
  EXPECT_FALSE(collected["eventViews"]["collect"]);
  EXPECT_EQ(collected["balances"]["coins"], coins + 100) << "the first step's prize";

  const auto played = nlohmann::json::parse(lines[2]);
  bool preLevel = false;
  for (const auto& popup : played["popups"]) preLevel = preLevel || popup["type"] == "PreLevelPopupController";
  EXPECT_TRUE(preLevel) << "play opens the race level's pre-level popup: " << played["popups"].dump();
}

}  // namespace
}  // namespace tilvane::testing
