#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A staged prize in box from the map's button: the free round starts, the first box climbs the ladder and
// fills the collected row, and leaving with it shows the rewards screen, whose continue grants the coins.
TEST(SmallEventsScriptTest, APrizeInBoxRoundFromItsButtonOpensABoxAndLeavesWithItsReward) {
  TempDir data;
  auto result = RunGame({"--headless", "--seed", "3", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"player\",\"level\":60,\"coins\":500}\n"
                        "{\"cmd\":\"prizeInBox\",\"phase\":\"active\"}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/PrizeInBoxButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/SkeletonGraphic (Prize Box)-2/Button\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/Panel/ClaimButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":40}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxPopup(Clone)/LeavingPopup/Card/LeaveButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"click\",\"path\":\"PrizeInBoxRewardsCanvas(Clone)/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 3u) << result.out;

  const auto opened = nlohmann::json::parse(lines[0]);
  const auto& view = opened["eventViews"];
  ASSERT_TRUE(view.is_object()) << lines[0];
  EXPECT_EQ(view["popup"], "prizeInBox");
  EXPECT_FALSE(view["started"]);
  EXPECT_TRUE(view["play"]);
  const int coins = opened["balances"]["coins"];

  const auto climbed = nlohmann::json::parse(lines[1]);
  const auto& round = climbed["eventViews"];
  ASSERT_TRUE(round.is_object()) << lines[1];
  EXPECT_TRUE(round["started"]);
  EXPECT_EQ(climbed["balances"]["coins"], coins) << "the free round costs nothing";
  const auto left = nlohmann::json::parse(lines[2]);
  EXPECT_TRUE(left["eventViews"].is_null()) << "the popup closed: " << lines[2];
  // The seed decides whether the first box held the jester: then the row is forfeit.
  if (round["jester"]) {
    EXPECT_EQ(round["globalLevel"], 0);
    EXPECT_EQ(left["balances"]["coins"], coins) << "walking away on a jester grants nothing";
    return;
  }
  EXPECT_EQ(round["globalLevel"], 1);
  ASSERT_EQ(round["collected"].size(), 1u) << round.dump();
  EXPECT_TRUE(round["claim"]);
  const int gained = round["collected"][0]["type"] == 1 ? round["collected"][0]["count"].get<int>() : 0;
  EXPECT_EQ(left["balances"]["coins"], coins + gained) << "granted after the rewards screen";
}

}  // namespace
}  // namespace tilvane::testing
