#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// From the map's wheel button: the wheel opens turning, the main button stops it on a field, collecting
// shows the rewards screen, and past it the button knows the free spin is gone and the next wheel turns.
TEST(LuckyWheelScriptTest, AScriptSpinsTheWheelFromTheMapButtonToItsRewards) {
  TempDir data;
  auto result = RunGame({"--headless", "--seed", "5", "--data-dir", data.Path().string(), "--script", "-"},
                        "{\"cmd\":\"frames\",\"n\":450}\n"
                        "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":150}\n"
                        "{\"cmd\":\"luckyWheel\",\"mainLevel\":12}\n"
                        "{\"cmd\":\"frames\",\"n\":5}\n"
                        "{\"cmd\":\"click\",\"path\":\"MapHud/LuckyWheelButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":120}\n"
                        // The first opening explains the wheel in three taps, then leaves the spin to the player.
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"LuckyWheelPopUp(Clone)/StopButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":2}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"frames\",\"n\":600}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"LuckyWheelPopUp(Clone)/StopButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":60}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"click\",\"path\":\"IslandTreasureRewards(Clone)/ContinueButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":10}\n"
                        // The tutorial's last text, after the demonstration prize; its tap hands the wheel back.
                        "{\"cmd\":\"click\",\"path\":\"TutorialCanvas(Clone)/ScreenButton\"}\n"
                        "{\"cmd\":\"frames\",\"n\":200}\n"
                        "{\"cmd\":\"state\"}\n"
                        "{\"cmd\":\"quit\"}\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  auto lines = result.Lines();
  ASSERT_EQ(lines.size(), 5u) << result.out;
  const auto opened = nlohmann::json::parse(lines[0]);
  ASSERT_TRUE(opened["luckyWheel"]["popup"].is_object()) << lines[0];
  EXPECT_TRUE(opened["luckyWheel"]["popup"]["spinning"]);
  EXPECT_TRUE(opened["luckyWheel"]["popup"]["stopFace"]);
  EXPECT_TRUE(opened["luckyWheel"]["free"]);

  const auto stopping = nlohmann::json::parse(lines[1])["luckyWheel"]["popup"];
  EXPECT_FALSE(stopping["spinning"]) << stopping;
  EXPECT_FALSE(stopping["interactable"]) << "no second stop while it turns";

  const auto stopped = nlohmann::json::parse(lines[2])["luckyWheel"]["popup"];
  EXPECT_FALSE(stopped["stopFace"]) << "the collect face";
  EXPECT_TRUE(stopped["interactable"]);

  const auto collected = nlohmann::json::parse(lines[3]);
  EXPECT_TRUE(collected["luckyWheel"]["rewards"]) << lines[3];
  EXPECT_EQ(collected["luckyWheel"]["popup"]["step"], 1) << "the next spin is on the next wheel";

  // Past the rewards: the button knows the free spin is gone and the next wheel turns.
  const auto next = nlohmann::json::parse(lines[4])["luckyWheel"];
  EXPECT_FALSE(next["rewards"]);
  EXPECT_FALSE(next["free"]);
  EXPECT_TRUE(next["popup"]["spinning"]) << next;
  EXPECT_TRUE(next["popup"]["stopFace"]);
}

}  // namespace
}  // namespace tilvane::testing
