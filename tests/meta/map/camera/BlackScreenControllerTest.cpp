/*
 * Runs black screens in simulated time and checks when each one reports being dark, when it
 * completes and that its object then disappears. A screen comes from the factory in the fixture's
 * container and takes two callbacks, the first for the dark moment and the second for completion.
 * The harness advances the frames, and the callbacks record the time or the canvas alpha for the
 * checks that follow.
 */
#include <gtest/gtest.h>

#include "meta/map/camera/SmallControllersFixture.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {
namespace {

using BlackScreenControllerTest = testing::SmallControllersTest;

TEST_F(BlackScreenControllerTest, DarkAfterTheEntranceAndCompleteOnceAtTheFadeOutsStartOrEnd) {
  struct Case {
    const char* name;
    float duration;
    bool skipFadeIn;
    bool skipFadeOut;
    double darkAt;
    double completeAt;
  };
  // Times add up from a 0.4 s fade each way and the duration: dark at 0.4, fade out from 0.4 + 1.0
  // = 1.4, finished at 1.8.
  const Case cases[] = {
      {"fades in and out", 1.0f, false, false, 0.4, 1.8},
      {"goes on as the fade out starts", 1.0f, false, true, 0.4, 1.4},
      {"dark at once, goes on at once", 0.0f, true, true, 0.0, 0.0},
      {"dark at once, goes on after the fade out", 0.0f, true, false, 0.0, 0.4},
  };
  constexpr double Slack = 3 * tilvane::testing::Harness::kFrame;
  for (const Case& c : cases) {
    const double start = Now();
    // A callback that never runs leaves its -1 here, which fails the check even where the expected
    // time is 0.
    double darkAt = -1, completeAt = -1;
    int completions = 0;
    BlackScreenController* screen = context.Container().Resolve<BlackScreenController::Factory>().Create(
        c.duration, "Day two", c.skipFadeIn, c.skipFadeOut, [&] { darkAt = Now() - start; },
        [&] {
          ++completions;
          completeAt = Now() - start;
        });
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, c.skipFadeIn ? 1.0f : 0.0f) << c.name;
    // Taken before the run because the screen destroys its own object during it; afterwards
    // `screen` must not be used, while the Ref tests false.
    engine::Ref<engine::GameObject> object(&screen->gameObject());
    harness.RunFor(2.5);
    EXPECT_NEAR(darkAt, c.darkAt, Slack) << c.name;
    EXPECT_NEAR(completeAt, c.completeAt, Slack) << c.name;
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_FALSE(object) << c.name << ": the screen removes itself";
  }
}

TEST_F(BlackScreenControllerTest, ShowsItsTitleAndIsBlackWhileTheMapChanges) {
  float alphaWhenDark = -1;
  BlackScreenController* screen = nullptr;
  // The lambda captures `screen` by reference and reads it when the screen turns dark, after
  // Create has returned and assigned it.
  screen = context.Container().Resolve<BlackScreenController::Factory>().Create(
      0.5f, "The next morning", false, false, [&] { alphaWhenDark = screen->canvasGroup->alpha; }, [] {});
  harness.RunFor(0.2);
  EXPECT_EQ(screen->text->GetText(), "The next morning");
  harness.RunFor(0.4);
  EXPECT_FLOAT_EQ(alphaWhenDark, 1.0f);
}

}  // namespace
}  // namespace tilvane::meta
