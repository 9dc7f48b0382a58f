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
  gui::Button* ActiveButton(const std::string& name) {
    for (gui::Button* button : harness.Engine().FindObjectsOfType<gui::Button>())
      if (button->gameObject().Name() == name && button->gameObject().ActiveInHierarchy()) return button;
    return nullptr;
  }
};

TEST_F(OfferFlowTest, ReachingLevel10StartsTheStarterOfferWhosePopupBuysThroughTheStore) {
  harness.RunUntil([this] { return root.Container().Resolve<server::ServerData>().IsConnected(); }, 1200);
  SkipMapTutorials();
  Prefs().CoreGameData->SetCurrentLevel(9);
  Visit();
  harness.RunFor(0.3);
  scene->Container().Resolve<PopupManager>().ClosePopups(true);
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

  // The map's queue may have shown it by itself on the return; else the offers show it.
  if (harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().empty()) {
    ASSERT_TRUE(Offers().Show(true));
  }
  ASSERT_TRUE(harness.RunUntil([this] { return !harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().empty(); }, 300));
  economy::SpecialOfferPopupController* popup = harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().front();
  harness.RunFrames(2);
  EXPECT_EQ(popup->ShownOffer(), app::OfferType::Starter);
  ASSERT_EQ(popup->Buttons().size(), 1u);
  EXPECT_EQ(popup->Buttons().front()->CurrentFace(), economy::PurchaseButtonController::Face::Discount)
      << "the starter pack is sold at a discount";

  const int coins = Prefs().ResourcesData->Coins();
  popup->Buttons().front()->discountButton->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([this] { return ActiveButton("ClaimButton") != nullptr; }, 600)) << "the goods are shown";
  EXPECT_GT(Prefs().ResourcesData->Coins(), coins) << "given before they are shown";
  ActiveButton("ClaimButton")->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([this] { return Prefs().OfferData->LastOfferPurchases().contains(storage::OfferType::Starter); }, 600));
  EXPECT_FALSE(Offers().IsOfferActive(app::OfferType::Starter)) << "a bought offer ends";
  harness.RunFor(1.0);
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<economy::SpecialOfferPopupController>().empty()) << "its popup closed";
}

}  // namespace
}  // namespace tilvane::meta
