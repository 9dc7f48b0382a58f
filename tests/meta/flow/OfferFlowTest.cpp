// The personal offers in the composed game: a return to the map checks them, the map's queue shows the
// running offer's popup, and its purchase button buys through the store sandbox.
#include <gtest/gtest.h>

#include <string>

#include "MetaSceneVisit.h"
#include "app/composition/GameRoot.h"
#include "app/states/GameStateManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/OfferPopupController.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/PopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {
namespace {

class OfferFlowTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  economy::OfferManager& Offers() { return root.Container().Resolve<economy::OfferManager>(); }
  // Returns the first button of that name that is active in the hierarchy, or null. Null is a
  // normal answer, which lets the test poll with it until a popup's button appears.
  gui::Button* ActiveButton(const std::string& name) {
    for (gui::Button* button : harness.Engine().FindObjectsOfType<gui::Button>())
      if (button->gameObject().Name() == name && button->gameObject().ActiveInHierarchy()) return button;
    return nullptr;
  }
};

// Goes through the whole life of one offer: absent at level 9, active on the return to the map at
// level 10, shown by the popup queue, bought, claimed and ended. Each stage needs the one before
// it, so the preconditions are asserts that stop the test.
TEST_F(OfferFlowTest, ReachingLevel10StartsTheStarterOfferWhosePopupBuysThroughTheStore) {
  harness.RunUntil([this] { return root.Container().Resolve<server::ServerData>().IsConnected(); }, 1200);
  SkipMapTutorials();
  Prefs().CoreGameData->SetCurrentLevel(9);
  root.StateManager().ChangeState(app::GameState::Map);
  harness.RunFor(1.0);
  ASSERT_FALSE(Offers().IsOfferActive(app::OfferType::Starter)) << "not before level 10";

  // Level 9 won: back on the map at level 10.
  root.StateManager().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
  harness.RunFor(3.0);
  Prefs().CoreGameData->SetCurrentLevel(10);
  root.StateManager().ChangeState(app::GameState::Map);
  harness.RunFor(3.0);
  ASSERT_TRUE(Offers().IsOfferActive(app::OfferType::Starter));
  ASSERT_FALSE(Offers().GetActiveOfferShopPackages(app::OfferType::Starter).empty());

  // The map, entered anew, shows the offer's popup by itself (after what comes before it in its queue).
  Visit();
  auto& popups = scene->Container().Resolve<PopupManager>();
  // Looks for the controller in the engine, so it does not matter which popup the manager counts
  // as current.
  auto offerShown = [this] { return !harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().empty(); };
  // Each turn waits for a popup, closes it if it is not the offer, and leaves a second for the
  // next one. Six turns bound the loop if the offer never comes; the assert after it then fails.
  for (int turn = 0; turn < 6 && !offerShown(); ++turn) {
    harness.RunUntil([&] { return popups.GetCurrentPopup() != nullptr || offerShown(); }, 300);
    // Checked again after the wait, because the popup that ended it may be the offer itself, which
    // must stay open.
    if (!offerShown() && popups.GetCurrentPopup() != nullptr) popups.CloseCurrentPopup();
    harness.RunFor(1.0);
  }
  ASSERT_TRUE(offerShown());
  economy::SpecialOfferPopupController* popup = harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().front();
  harness.RunFrames(2);
  EXPECT_EQ(popup->ShownOffer(), app::OfferType::Starter);
  ASSERT_EQ(popup->Buttons().size(), 1u);
  EXPECT_EQ(popup->Buttons().front()->CurrentFace(), economy::PurchaseButtonController::Face::Discount)
      << "the starter pack is sold at a discount";

  // Taken before the purchase and compared with "greater than", so the test does not depend on how
  // many coins the pack holds.
  const int coins = Prefs().ResourcesData->Coins();
  // This button belongs to the discount face checked above.
  popup->Buttons().front()->discountButton->onClick.Invoke();
  // An assert, because the button found here is dereferenced below.
  ASSERT_TRUE(harness.RunUntil([this] { return ActiveButton("ClaimButton") != nullptr; }, 600)) << "the goods are shown";
  EXPECT_GT(Prefs().ResourcesData->Coins(), coins) << "given before they are shown";
  harness.RunFor(0.6);  // the goods' popup has started and wired its button
  ActiveButton("ClaimButton")->onClick.Invoke();
  // The purchase record is awaited first, so the check that the offer has ended runs on a
  // completed purchase.
  ASSERT_TRUE(harness.RunUntil([this] { return Prefs().OfferData->LastOfferPurchases().contains(storage::OfferType::Starter); }, 600));
  EXPECT_FALSE(Offers().IsOfferActive(app::OfferType::Starter)) << "a bought offer ends";
  harness.RunFor(1.0);
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().empty()) << "its popup closed";
}

}  // namespace
}  // namespace tilvane::meta
