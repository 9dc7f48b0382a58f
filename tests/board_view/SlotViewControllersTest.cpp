#include <gtest/gtest.h>

#include "board/model/data/AnimationsConfig.h"
#include "board_view/FadeController.h"
#include "board_view/FrameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class SlotViewControllersTest : public tilvane::testing::HarnessTest {
 protected:
  // A cell view with its mask hidden, as the template makes it.
  FadeController& Fade() {
    auto& cell = engine::GameObject::Create("Slot");
    auto& mask = engine::GameObject::Create("Mask", &cell.transform());
    mask.SetActive(false);
    auto& fade = cell.AddComponent<FadeController>();
    fade.fadeDuration = 0.5f;
    fade.fadeValue = 0.6f;
    fade.maskSpriteRenderer = &mask.AddComponent<engine::SpriteRenderer>();
    return fade;
  }
};

TEST_F(SlotViewControllersTest, FadeOutDimsTheCellAndStaysShown) {
  FadeController& fade = Fade();
  engine::SpriteRenderer& mask = *fade.maskSpriteRenderer;
  fade.FadeOut();
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(mask.color.a, 0.0f);
  harness.RunFor(0.25);
  EXPECT_GT(mask.color.a, 0.05f);
  EXPECT_LT(mask.color.a, 0.55f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(mask.color.a, 0.6f);
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
}

TEST_F(SlotViewControllersTest, FadeInOnANeverDimmedCellFlashesAndEndsHidden) {
  FadeController& fade = Fade();
  engine::SpriteRenderer& mask = *fade.maskSpriteRenderer;
  fade.FadeIn();
  EXPECT_TRUE(mask.gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(mask.color.a, 0.6f);
  harness.RunFor(0.75);
  EXPECT_FLOAT_EQ(mask.color.a, 0.0f);
  EXPECT_FALSE(mask.gameObject().ActiveSelf());
}

TEST_F(SlotViewControllersTest, TheSelectionFramePulsesUntilHidden) {
  board::AnimationsConfig animations;
  animations.SlotFrameFadeAnimation.Duration = 0.4f;
  auto& cell = engine::GameObject::Create("Slot");
  auto& frameObject = engine::GameObject::Create("Frame", &cell.transform());
  auto& sprite = frameObject.AddComponent<engine::SpriteRenderer>();
  auto& frame = cell.AddComponent<FrameController>();
  frame.frame = &frameObject;
  frame.Setup(&animations);

  frame.ShowFrame();
  EXPECT_TRUE(frame.IsFrameShown());
  harness.RunFor(0.4);
  EXPECT_LT(sprite.color.a, 0.1f) << "faded out";
  harness.RunFor(0.4);
  EXPECT_GT(sprite.color.a, 0.9f) << "and back in";
  harness.RunFor(0.4);
  EXPECT_LT(sprite.color.a, 0.1f) << "endlessly";

  frame.HideFrame();
  const float stopped = sprite.color.a;
  harness.RunFor(0.3);
  EXPECT_FALSE(frame.IsFrameShown());
  EXPECT_FLOAT_EQ(sprite.color.a, stopped);
}

}  // namespace
}  // namespace tilvane::board_view
