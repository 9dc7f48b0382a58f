#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

std::string Tap(int x, int y, int frames) {
  return "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
         "}\n{\"cmd\":\"frames\",\"n\":2}\n{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":" + std::to_string(x) +
         ",\"y\":" + std::to_string(y) + "}\n{\"cmd\":\"frames\",\"n\":" + std::to_string(frames) + "}\n";
}

const char* const OpenPass =
    "{\"cmd\":\"frames\",\"n\":450}\n"
    "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
    "{\"cmd\":\"frames\",\"n\":240}\n";

// The pass popup's first opening plays part one of its tutorial headless: four taps through the golden row,
// the map preview, then on the reopened popup the first free card's claim and a last tap. The flag is saved,
// and after a restart the popup opens without it, playing part two (the golden ticket is not bought).
TEST(SeasonPassScriptTest, ThePassTutorialsFirstPartRunsThroughThePreviewAndIsNotShownAgain) {
  TempDir data;
  std::string script = std::string(OpenPass) +
                       "{\"cmd\":\"seasonPass\",\"mainLevel\":12,\"collected\":50,\"submitted\":50,\"tutorial\":true}\n"
                       "{\"cmd\":\"frames\",\"n\":10}\n"
                       "{\"cmd\":\"popup\",\"handler\":\"SeasonPassPopupHandler\"}\n"
                       "{\"cmd\":\"frames\",\"n\":200}\n"
                       "{\"cmd\":\"state\"}\n";
  for (int tap = 0; tap < 4; ++tap) script += Tap(360, 640, 150);
  script += Tap(360, 640, 600) + "{\"cmd\":\"state\"}\n";
  // The first free card stands at the left of the list, scrolled back to its start.
  script += Tap(105, 800, 90) +
            "{\"cmd\":\"click\",\"path\":\"IslandTreasureRewards(Clone)/ContinueButton\"}\n"
            "{\"cmd\":\"frames\",\"n\":200}\n"
            "{\"cmd\":\"state\"}\n";
  script += Tap(360, 640, 60) + "{\"cmd\":\"state\"}\n{\"cmd\":\"quit\"}\n";
  auto result = RunGame({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", "-"}, script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 4u) << result.out;
  const char* expected[] = {"Tutorial_seasonPassTutorialConfig_step1Text", "Tutorial_seasonPassTutorialConfig_step6Text",
                            "Tutorial_seasonPassTutorialConfig_step7Text"};
  for (int i = 0; i < 3; ++i) {
    const auto state = nlohmann::json::parse(lines[static_cast<std::size_t>(i)]);
    SCOPED_TRACE(expected[i]);
    EXPECT_EQ(state["tutorial"]["running"], "SeasonPassTutorialPartOne") << lines[static_cast<std::size_t>(i)];
    EXPECT_TRUE(state["tutorial"]["isInTutorial"]);
    EXPECT_EQ(state["tutorial"]["overlay"]["text"], expected[i]);
    EXPECT_EQ(state["eventViews"]["pass"], "seasonPass");
  }
  const auto done = nlohmann::json::parse(lines[3]);
  EXPECT_TRUE(done["tutorial"]["running"].is_null()) << lines[3];
  EXPECT_FALSE(done["tutorial"]["isInTutorial"]);

  // The same player again: the popup opens, its tutorial saved as done.
  auto again = RunGame({"--headless", "--seed", "1", "--data-dir", data.Path().string(), "--script", "-"},
                       std::string(OpenPass) +
                           "{\"cmd\":\"popup\",\"handler\":\"SeasonPassPopupHandler\"}\n"
                           "{\"cmd\":\"frames\",\"n\":200}\n"
                           "{\"cmd\":\"state\"}\n{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  auto reopened = again.Lines();
  ASSERT_EQ(reopened.size(), 1u) << again.out;
  const auto state = nlohmann::json::parse(reopened[0]);
  EXPECT_EQ(state["eventViews"]["pass"], "seasonPass") << reopened[0];
  EXPECT_EQ(state["tutorial"]["running"], "SeasonPassTutorialPartTwo") << "part one is done; the later opening brings part two";
}

}  // namespace
}  // namespace tilvane::testing
