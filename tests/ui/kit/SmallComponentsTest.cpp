/*
 * Checks five small components one at a time: decor animation, edition switch, bubble that closes
 * on touch, and receipt check box. A test builds its objects by hand, fills the component's public
 * fields, injects it where it has dependencies, then advances the harness and reads the resulting
 * scene state. Bindings and fields must be in place before Inject, since the components may act on
 * them there or in the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UIKitFixture.h"
#include "app/config/BuildConfigs.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "app/services/IsolateModeManager.h"
#include "economy/shop/ShopManager.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "server/HybridConfigManager.h"
#include "storage/GameData.h"
#include "ui/kit/BubbleCloseBehaviour.h"
#include "ui/kit/EmailReceiptCheckboxController.h"
#include "ui/kit/ForeignAndDomesticContainerController.h"
#include "ui/kit/ObjectAnimator.h"

namespace tilvane::ui {
namespace {

class SmallComponentsTest : public UIKitFixture {
 protected:
  // Runs before the test body, so bindings made inside a test are added to a container that is
  // already initialised.
  SmallComponentsTest() { Initialize(); }
};

TEST_F(SmallComponentsTest, ARotatingItemTurnsAtItsSpeedAndAFloatingOneFollowsTheWave) {
  auto& root = engine::GameObject::Create("Decor");
  auto& animator = root.AddComponent<ObjectAnimator>();
  auto& wheel = engine::GameObject::Create("Wheel", &root.transform());
  auto& cloud = engine::GameObject::Create("Cloud", &root.transform());
  auto& cloudRect = cloud.AddComponent<gui::RectTransform>();
  // A non-zero x with y at zero separates the axes: the wave has to write y alone, and y can be
  // compared with the bare sine.
  cloudRect.anchoredPosition = {40, 0};
  auto& still = engine::GameObject::Create("Still", &root.transform());
  animator.itemsToRotate = {&wheel.transform()};
  animator.itemsToFloat = {&cloudRect};
  harness.RunFor(2.0f);
  // The tolerance of 0.6 degrees is 0.02 seconds of turning, room for the frame steps not adding
  // up to exactly two seconds.
  EXPECT_NEAR(wheel.transform().LocalRotation(), 60.0f, 0.6f) << "30 degrees a second for two seconds";
  EXPECT_NEAR(cloudRect.anchoredPosition.y, animator.floatAmount * std::sin(2.0f * animator.floatSpeed), 0.02f);
  EXPECT_EQ(cloudRect.anchoredPosition.x, 40.0f);
  EXPECT_EQ(still.transform().LocalRotation(), 0.0f) << "only the listed items move";
  EXPECT_EQ(cloud.transform().LocalRotation(), 0.0f);
}

TEST_F(SmallComponentsTest, ItemsScaleUpOneAfterAnother) {
  auto& root = engine::GameObject::Create("Decor");
  auto& animator = root.AddComponent<ObjectAnimator>();
  auto& first = engine::GameObject::Create("First", &root.transform());
  auto& second = engine::GameObject::Create("Second", &root.transform());
  animator.scaleUpInSequence = {&first.transform(), &second.transform()};
  animator.scaleUpDuration = 0.5f;
  harness.RunFrames(1);
  // Already zero after one frame, long before its turn: waiting items are shrunk at the start, not
  // when their own growth begins.
  EXPECT_EQ(second.transform().LocalScale().x, 0.0f);
  // With 0.5 seconds per item, the first ends at 0.5 and the second is then only about a tenth of
  // the way through its time. The further 0.6 brings the total to about 1.15, past the 1.0 both
  // need.
  harness.RunFor(0.55f);
  EXPECT_NEAR(first.transform().LocalScale().x, 1.0f, 0.01f);
  EXPECT_LT(second.transform().LocalScale().x, 0.5f) << "the second waits for the first";
  harness.RunFor(0.6f);
  EXPECT_NEAR(second.transform().LocalScale().x, 1.0f, 0.01f);
}

TEST_F(SmallComponentsTest, TheEditionPicksItsVariant) {
  app::BuildConfigs build;
  // Bound once and changed inside the loop: the switcher of each pass must see the current
  // isForeign, so the binding has to lead to this very object.
  container.Bind<app::BuildConfigs>().FromInstance(build);
  for (const bool foreign : {true, false}) {
    build.isForeign = foreign;
    auto& root = engine::GameObject::Create("Switch");
    auto& foreignObject = engine::GameObject::Create("Foreign", &root.transform());
    auto& switcher = root.AddComponent<ForeignAndDomesticContainerController>();
    switcher.foreignObject = &foreignObject;  // no domestic object: skipped
    container.Inject(switcher);
    // Checked with no frame in between, so the choice has to be made during Inject.
    EXPECT_EQ(foreignObject.ActiveSelf(), foreign);
  }
}

TEST_F(SmallComponentsTest, ABubbleClosesAtTheNextTouchAnywhere) {
  auto& bubble = engine::GameObject::Create("Bubble");
  auto& group = bubble.AddComponent<gui::CanvasGroup>();
  auto& close = bubble.AddComponent<BubbleCloseBehaviour>();
  close.canvasGroup = &group;
  container.Inject(close);
  harness.RunFrames(1);
  // Raised through the shared events object, with no position and no link to the bubble, which is
  // what makes it a touch anywhere.
  events->InvokeOnPointerDown();
  harness.RunFor(close.fadeAnimation.Duration + 0.1f);
  // The bubble is switched off, not destroyed, so it and its group can still be read here.
  EXPECT_FALSE(bubble.ActiveSelf());
  EXPECT_NEAR(group.alpha, 0.0f, 0.01f);
}

// The receipt check box shows only where the shop offers receipts (the foreign edition in the isolate mode);
// there its tick shows the saved choice and each click turns it over and saves it.
TEST_F(SmallComponentsTest, TheReceiptCheckBoxShowsTheSavedChoiceOnlyWhereTheShopOffersReceipts) {
  app::BuildConfigs build;
  server::HybridConfigManager hybrid;
  app::IsolateModeManager isolate;
  container.Bind<app::BuildConfigs>().FromInstance(build);
  container.Bind<server::HybridConfigManager>().FromInstance(hybrid);
  container.Bind<app::IsolateModeManager>().FromInstance(isolate);
  container.Bind<economy::ShopManager>().AsSingle();
  struct Case {
    bool foreign;
    bool isolate;
    bool shown;
  };
  // The first case meets both conditions, and the other two each drop one of them, so neither the
  // edition nor the mode is enough alone.
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "foreign " << c.foreign << ", isolate " << c.isolate);
    build.isForeign = c.foreign;
    isolate.IsIsolateModeActive = c.isolate;
    // Saved before Inject so that the component finds it, and set to true because the tick below
    // starts hidden: a visible tick can then only come from the component.
    prefs->GameData->SetGetReceiptEmail(true);
    auto& root = engine::GameObject::Create("ReceiptCheckBox");
    auto& tick = engine::GameObject::Create("Tick", &root.transform());
    tick.SetActive(false);
    auto& box = root.AddComponent<EmailReceiptCheckboxController>();
    box.tickObject = &tick;
    box.button = &root.AddComponent<gui::Button>();
    // Where the box is not offered, the component is gone after the next frame and the plain
    // reference dangles. The handle can still be asked, and the continue below keeps such cases
    // away from box.
    const engine::Ref<EmailReceiptCheckboxController> handle(box);
    container.Inject(box);
    harness.RunFrames(1);
    ASSERT_EQ(handle.IsAlive(), c.shown);
    if (!c.shown) continue;
    EXPECT_TRUE(tick.ActiveSelf()) << "the saved choice";
    // Two clicks take the saved value from true to false and back to true, checking the store and
    // the tick after each.
    box.button->onClick.Invoke();
    EXPECT_FALSE(prefs->GameData->GetReceiptEmail());
    EXPECT_FALSE(tick.ActiveSelf());
    box.button->onClick.Invoke();
    EXPECT_TRUE(prefs->GameData->GetReceiptEmail());
    EXPECT_TRUE(tick.ActiveSelf());
    // Removes the shown check box, and the frame after it lets the removal finish before the next
    // case changes the settings.
    engine::Destroy(root);
    harness.RunFrames(1);
  }
}

}  // namespace
}  // namespace tilvane::ui
