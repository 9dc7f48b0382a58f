// The small widgets the settings popup and the shop carry, in a visit of the map: the gift-code tab's tip
// (the edition's text, gone at the next touch) and the shop's row for receipts by e-mail.
#include <gtest/gtest.h>

#include "MetaSceneVisit.h"
#include "app/config/BuildConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "app/states/GameStateManager.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/BubbleCloseBehaviour.h"
#include "ui/kit/EmailReceiptCheckboxController.h"
#include "ui/kit/ForeignAndDomesticContainerController.h"
#include "ui/settings/SettingsController.h"

namespace tilvane::meta {
namespace {

// Operates two widgets inside the popups that carry them, each in two configurations within one
// test. The loops set the edition or the isolate mode before the popup is made, press its buttons,
// check the widget and then close the popup so that the next pass starts afresh. Settings are
// created by their factory, while the shop is opened through its state manager. The changed
// configuration belongs to the application, not to the popup, so it outlives each pass.
class SettingsAndShopWidgetsTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { VisitIdleMapWithoutPopups(); }
  template <class T>
  T& App() {
    return root.Container().Resolve<T>();
  }
  // Press and release come in separate frames, so the engine sees a whole touch. The position is
  // arbitrary, as any touch should close the tip.
  void Touch() {
    harness.Engine().Input().QueuePointer(engine::PointerPhase::Down, {40.0f, 40.0f}, 0);
    harness.RunFrames(1);
    harness.Engine().Input().QueuePointer(engine::PointerPhase::Up, {40.0f, 40.0f}, 0);
    harness.RunFrames(1);
  }
};

TEST_F(SettingsAndShopWidgetsTest, TheGiftCodeTabsTipShowsTheEditionsTextAndGoesAtTheNextTouch) {
  auto& build = App<app::BuildConfigs>();
  // The test changes this flag and puts true back at the end, so it has to be true to begin with.
  ASSERT_TRUE(build.isForeign) << "the shipped edition";
  for (const bool foreign : {true, false}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    // Set before the popup is created, so that its widgets come up under this edition.
    build.isForeign = foreign;
    ui::SettingsController* popup = scene->Container().Resolve<ui::SettingsController::Factory>().Create();
    harness.RunFor(0.6);
    popup->Tab(ui::SettingsTab::GiftCode).button->onClick.Invoke();
    harness.RunFrames(2);
    engine::GameObject& tab = *popup->Tab(ui::SettingsTab::GiftCode).content;
    auto* tip = tab.GetComponentInChildren<ui::BubbleCloseBehaviour>();
    ASSERT_NE(tip, nullptr);
    auto* editions = tip->gameObject().GetComponent<ui::ForeignAndDomesticContainerController>();
    ASSERT_NE(editions, nullptr);
    EXPECT_TRUE(tip->gameObject().ActiveInHierarchy());
    // Exactly one of the two texts may be active: with `foreign` true the foreign one, with false
    // the domestic one.
    EXPECT_EQ(editions->foreignObject->ActiveSelf(), foreign);
    EXPECT_EQ(editions->domesticObject->ActiveSelf(), !foreign);

    Touch();
    // The wait is taken from the tip's own animation, plus a margin of 0.2 seconds, so it stays
    // right if the fade is retimed.
    harness.RunFor(tip->fadeAnimation.Duration + 0.2);
    EXPECT_FALSE(tip->gameObject().ActiveSelf()) << "any touch closes it, after its fade";
    EXPECT_FLOAT_EQ(tip->canvasGroup->alpha, 0.0f);
    EXPECT_TRUE(tab.ActiveInHierarchy()) << "the tab itself stays";
    popup->ClosePopup();
    harness.RunFor(1.0);
  }
  // Undoes the last pass, which left the domestic edition set.
  build.isForeign = true;
}

TEST_F(SettingsAndShopWidgetsTest, TheShopCarriesTheReceiptCheckBoxOnlyWhereReceiptsAreOffered) {
  auto& isolate = App<app::IsolateModeManager>();
  auto& shops = App<economy::ShopStateManager>();
  auto& data = *App<storage::PlayerPrefsManager>().GameData;
  for (const bool offered : {false, true}) {
    SCOPED_TRACE(offered ? "foreign edition, isolate mode" : "foreign edition, no isolate mode");
    isolate.IsIsolateModeActive = offered;
    // Clears the saved choice, so that the box starts without its tick and the click has something
    // to change.
    data.SetGetReceiptEmail(false);
    shops.OpenShopOnDemand(economy::ShopOpenSource::HeartPopup);
    harness.RunFrames(3);
    auto* shop = Live<economy::ShopCanvasController>();
    ASSERT_NE(shop, nullptr);
    // Searches inactive children too. A null result therefore means the row is gone from the shop
    // and not just hidden.
    auto* box = shop->gameObject().GetComponentInChildren<ui::EmailReceiptCheckboxController>(true);
    if (!offered) {
      EXPECT_EQ(box, nullptr) << "the row removes itself";
    } else {
      ASSERT_NE(box, nullptr);
      EXPECT_FALSE(box->tickObject->ActiveSelf());
      // One click must change both the saved choice and the visible tick, with no frame in
      // between.
      box->button->onClick.Invoke();
      EXPECT_TRUE(data.GetReceiptEmail()) << "the choice is kept with the game data";
      EXPECT_TRUE(box->tickObject->ActiveSelf());
    }
    // Closes the shop and waits, so the search in the next pass doesn't find this one.
    shop->closeButton->onClick.Invoke();
    harness.RunFor(1.0);
  }
}

}  // namespace
}  // namespace tilvane::meta
