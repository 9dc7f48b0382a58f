#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A script stages the running season pass's points, taps its map button and reads the popup: the bar has
// played the points into the steps; a tap on the first free card shows its coins, and collecting them
// grows the balance and marks the card claimed.
TEST(SeasonPassScriptTest, TheMapButtonOpensThePassAndACardClaimsItsCoins) {
  TempDir data;
  auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":240}\n"
                        "{\"cmd\":\"seasonPass\",\"mainLevel\":12,\"collected\":50,\"submitted\":0}\n"
                        "{\"cmd\":\"frames\",\"n\":10}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/SeasonPassButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":400}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"SeasonPassPopup(Clone)/Panel/Track/Content/NormalCards/SeasonPassStepNormalCard(Clone)/Card\"}\n"
                        "{\"cmd\":\"frames\",\"n\":90}\n"
                        "{\"cmd\":\"click\",\"path\":\"IslandTreasureRewards(Clone)/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 2u) << result.out;
  const auto opened = nlohmann::json::parse(lines[0]);
  const auto& views = opened["eventViews"];
  ASSERT_TRUE(views.is_object()) << lines[0];
  EXPECT_EQ(views["pass"], "seasonPass");
  EXPECT_EQ(opened["seasonPass"]["submittedItems"], 50) << "the bar played every point in";
  EXPECT_GT(views["step"].get<int>(), 0) << views;
  EXPECT_FALSE(views["blocked"]);
  ASSERT_FALSE(views["cards"].empty());
  EXPECT_EQ(views["cards"][0]["state"], "readyToClaim") << views["cards"][0];
  EXPECT_EQ(views["lock"], views["step"].get<int>() + 1);

  const auto claimed = nlohmann::json::parse(lines[1]);
  EXPECT_GT(claimed["balances"]["coins"].get<int>(), opened["balances"]["coins"].get<int>()) << lines[1];
  ASSERT_TRUE(claimed["eventViews"].is_object()) << lines[1];
  EXPECT_EQ(claimed["eventViews"]["cards"][0]["state"], "claimed");
}

}  // namespace
}  // namespace tilvane::testing
