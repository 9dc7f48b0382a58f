/*
 * Starts tweens on real widgets, lets the harness run frames past each duration and compares the
 * widgets' own fields with the target. Several of the final checks use exact equality, so a tween
 * has to land on its target and not merely near it. The last test destroys a widget in mid-tween
 * and expects the tween manager to drop what was running on it.
 */
#include "GuiFixture.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Slider.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"

namespace tilvane::gui {
namespace {

TEST_F(GuiTest, AFadeRunsWithTheFramesAndEndsExactly) {
  RectTransform& popup = MakeRect("Popup", Root(), {}, {600, 600});
  auto& group = popup.gameObject().AddComponent<CanvasGroup>();
  bool done = false;
  DOFade(group, 0.0f, 0.5f).SetEase(tween::Ease::Linear).OnComplete([&] { done = true; });
  // Half of the 0.5 s has gone, so a linear fade stands near 0.5; the wide band leaves room for
  // the length of a frame.
  harness.RunFor(0.25);
  EXPECT_GT(group.alpha, 0.3f);
  EXPECT_LT(group.alpha, 0.7f);
  harness.RunFor(0.3);
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_TRUE(done);

  auto& image = popup.gameObject().AddComponent<Image>();
  DOColor(image, {1, 0, 0, 1}, 0.2f);
  DOFade(image, 0.5f, 0.2f);  // the later tween wins the alpha
  harness.RunFor(0.3);
  EXPECT_EQ(image.color.r, 1.0f);
  EXPECT_EQ(image.color.g, 0.0f);
}

TEST_F(GuiTest, AButtonMovedByATweenIsPressedWhereItEnds) {
  Button& button = MakeButton("Play", Root());
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  DOAnchorPos(button.rectTransform(), {300, -500}, 0.3f);
  harness.RunFor(0.4);
  EXPECT_EQ(button.rectTransform().anchoredPosition, (engine::Vector2{300, -500}));
  // The screen's y grows upward here: an anchored y of -500 lowers the centre from 960 to 460.
  const engine::Vector2 centre = *ScreenCenterOf(button.gameObject());
  EXPECT_NEAR(centre.x, 540 + 300, 1e-3f);
  EXPECT_NEAR(centre.y, 960 - 500, 1e-3f);
  EXPECT_EQ(Click(button.gameObject()), ClickResult::Clicked);
  EXPECT_EQ(clicks, 1);

  // A local move of the Transform becomes the anchored position.
  DOLocalMove(button.transform(), button.transform().LocalPosition() + engine::Vector3{-100, 0, 0}, 0.2f);
  harness.RunFor(0.3);
  // 300 from the first tween minus the local move of 100.
  EXPECT_NEAR(button.rectTransform().anchoredPosition.x, 200.0f, 1e-3f);
}

TEST_F(GuiTest, ScaleFromNothingAndSliderValuesTween) {
  RectTransform& popup = MakeRect("Popup", Root(), {}, {400, 400});
  popup.transform().SetLocalScale({1, 1, 1});
  // From() makes 0 the start and the present scale the end, so the scale of 1 has to be set first.
  DOScale(popup.transform(), 0.0f, 0.3f).From();
  harness.RunFrames(1);
  EXPECT_LT(popup.transform().LocalScale().x, 0.5f);
  harness.RunFor(0.4);
  EXPECT_EQ(popup.transform().LocalScale(), (engine::Vector3{1, 1, 1}));
  DORotate(popup.transform(), 90.0f, 0.1f);
  harness.RunFor(0.2);
  EXPECT_NEAR(popup.transform().Rotation(), 90.0f, 1e-4f);

  auto& slider = MakeRect("Slider", Root(), {}, {400, 40}).gameObject().AddComponent<Slider>();
  slider.maxValue = 100;
  int changes = 0;
  slider.onValueChanged.Add([&](float) { ++changes; });
  DOValue(slider, 100.0f, 0.5f, true);
  harness.RunFor(0.6);
  EXPECT_EQ(slider.Value(), 100.0f);
  EXPECT_GT(changes, 3);
}

TEST_F(GuiTest, DestroyingAWidgetStopsItsTweens) {
  auto& image = MakeRect("Timer", Root(), {}, {100, 100}).gameObject().AddComponent<Image>();
  DOFillAmount(image, 0.0f, 1.0f);
  DOScale(image.transform(), 2.0f, 1.0f);
  harness.RunFrames(2);
  // Two tweens run, but the scale was started on the transform and does not count for the image.
  EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(&image), 1);
  engine::Destroy(image.gameObject());
  harness.RunFrames(1);
  EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
  harness.RunFor(1.0);  // nothing touches the freed widget (the sanitiser would say)
}

}  // namespace
}  // namespace tilvane::gui
