#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "side_games/fashion/WardrobeLightingController.h"
#include "support/Harness.h"

namespace tilvane::side_games {
namespace {

// A row of lights under one controller, playing one program; frames of 10 ms.
class WardrobeLightingControllerTest : public ::testing::Test {
 protected:
  WardrobeLightingController& Build(int lights, LightingProgram program) {
    engine::GameObject& row = harness.Engine().CreateGameObject("Lights");
    for (int i = 0; i < lights; ++i) {
      harness.Engine().CreateGameObject("Light", &row.transform()).AddComponent<gui::Image>();
    }
    program.duration = 100.0f;
    program.lightFadeInSpeed = 1000.0f;
    program.lightFadeOutSpeed = 1000.0f;
    row.SetActive(false);
    WardrobeLightingController& controller = row.AddComponent<WardrobeLightingController>();
    controller.programs = {program};
    row.SetActive(true);
    harness.RunFrames(1, 0.01f);
    return controller;
  }
  // The targets in the middle of the given stage (stages last 1 / |speed| s).
  std::vector<float> TargetsAtStage(WardrobeLightingController& c, int stage, float speed) {
    const double mid = (static_cast<double>(std::abs(stage)) + 0.5) / std::abs(speed);
    harness.RunFor(mid - elapsed, 0.01f);
    elapsed = mid;
    return c.TargetLightIntensities();
  }

  testing::Harness harness;
  double elapsed = 0.0;
};

TEST_F(WardrobeLightingControllerTest, BlinkWithOneSegmentSwitchesAllLightsTogether) {
  WardrobeLightingController& c = Build(6, {LightingMode::Blink, 1, 4.0f});
  EXPECT_EQ(TargetsAtStage(c, 1, 4.0f), std::vector<float>(6, 0.0f)) << "odd stage: all off";
  EXPECT_EQ(TargetsAtStage(c, 2, 4.0f), std::vector<float>(6, 1.0f)) << "even stage: all on";
  EXPECT_EQ(TargetsAtStage(c, 3, 4.0f), std::vector<float>(6, 0.0f));
  EXPECT_FLOAT_EQ(c.LightIntensities()[0], 0.0f) << "the lights fade to their targets";
}

TEST_F(WardrobeLightingControllerTest, ZeroSegmentsActAsOne) {
  WardrobeLightingController& c = Build(5, {LightingMode::Blink, 0, 4.0f});
  EXPECT_EQ(TargetsAtStage(c, 2, 4.0f), std::vector<float>(5, 1.0f));
}

TEST_F(WardrobeLightingControllerTest, StripsRunOneWayForPositiveSpeedAndTheOtherForNegative) {
  // Eight lights in four segments: two lights per strip, the first strip lit at the start.
  struct Case {
    const char* label;
    float speed;
    int stage;
    std::vector<float> targets;
  };
  const Case cases[] = {
      {"forward", 8.0f, 1, {1, 1, 1, 0, 0, 1, 1, 0}},
      {"backward", -8.0f, -1, {1, 0, 0, 1, 1, 0, 0, 1}},
      {"backward, two stages", -8.0f, -2, {0, 0, 1, 1, 0, 0, 1, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    elapsed = 0.0;
    WardrobeLightingController& c = Build(8, {LightingMode::Strips, 4, k.speed});
    EXPECT_EQ(c.TargetLightIntensities(), (std::vector<float>{1, 1, 0, 0, 1, 1, 0, 0})) << "the start";
    EXPECT_EQ(TargetsAtStage(c, k.stage, k.speed), k.targets);
    harness.Engine().DestroyImmediate(c.gameObject());
  }
}

}  // namespace
}  // namespace tilvane::side_games
