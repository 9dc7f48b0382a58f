/*
 * Checks that a press on the button sets the object's start trigger and fades the button's canvas
 * group to zero. The object and its button are built by hand and wired while the button is
 * inactive, then one frame runs before the press.
 */
#include "meta/map/maps/MapObjectAnimationButton.h"

#include <gtest/gtest.h>

#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "support/HarnessTest.h"

namespace tilvane::meta {
namespace {

class MapObjectAnimationButtonTest : public tilvane::testing::HarnessTest {};

TEST_F(MapObjectAnimationButtonTest, APressFadesTheButtonAwayAndStartsTheObjectsAnimation) {
  engine::GameObject& object = engine::GameObject::Create("Fountain");
  auto& animator = object.AddComponent<anim::ClipPlayer>();
  animator.playAutomatically = false;
  engine::GameObject& buttonObject = engine::GameObject::Create("PlayAnimation", &object.transform());
  auto& group = buttonObject.AddComponent<gui::CanvasGroup>();
  auto& press = buttonObject.AddComponent<gui::Button>();
  // Inactive until the fields are set, so the controller is enabled with its button, animator and
  // group already assigned.
  buttonObject.SetActive(false);
  auto& button = buttonObject.AddComponent<MapObjectAnimationButton>();
  button.startAnimationName = "Spray";
  button.animatorComponent = &animator;
  button.playButton = &press;
  button.canvasGroup = &group;
  buttonObject.SetActive(true);
  harness.RunFrames(1);
  // Nothing may be triggered by enabling the button alone.
  EXPECT_TRUE(animator.Triggers().empty());

  press.onClick.Invoke();
  ASSERT_EQ(animator.Triggers().size(), 1u);
  EXPECT_EQ(animator.Triggers()[0], "Spray");
  // The bounds are wide because the exact alpha depends on frame steps. With the next 0.3 s the
  // total is 0.55 s, when the fade must be finished.
  harness.RunFor(0.25);
  EXPECT_GT(group.alpha, 0.2f) << "halfway through the fade";
  EXPECT_LT(group.alpha, 0.8f);
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

}  // namespace
}  // namespace tilvane::meta
