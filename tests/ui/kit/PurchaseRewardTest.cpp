/*
 * Checks that a purchase reward is granted exactly once, however its view is closed. The view
 * comes from its factory with two items and a claim callback that counts, and each test waits for
 * the entrance to end before it acts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "UIKitFixture.h"

namespace tilvane::ui {
namespace {

// The reward view from its shipped template.
class PurchaseRewardTest : public UIKitFixture {
 protected:
  PurchaseRewardTest() {
    container.BindFactory<PurchaseRewardController::Factory>().FromComponentInNewTemplate(prefabs.purchaseReward);
    Initialize();
  }
  PurchaseRewardController& OpenReward() {
    auto& view = *container.Resolve<PurchaseRewardController::Factory>().Create(PurchaseRewardPopupData{
        .ShopItems = {{app::ResourceType::Coin, 25}, {app::ResourceType::Life, 2}},
        .OnRewardClaimed = [this] { ++claims; }});
    EXPECT_TRUE(harness.RunUntil([&] { return view.GetPopupUIController()->CanClose(); }, 120));
    return view;
  }
  int claims = 0;
};

TEST_F(PurchaseRewardTest, TheClaimButtonGrantsTheListedItemsOnceAndCloses) {
  PurchaseRewardController& view = OpenReward();
  std::vector<std::string> rows;
  // Each row carries its amount label on its own object, so the children's order gives the order
  // of the items: 25 coins, then 2 lives.
  for (engine::Transform* row : view.itemsParent->Children()) rows.push_back(row->gameObject().GetComponent<gui::Text>()->GetText());
  EXPECT_EQ(rows, (std::vector<std::string>{"x25", "x2"}));
  EXPECT_EQ(claims, 0);
  view.claimButton->onClick.Invoke();
  view.claimButton->onClick.Invoke();
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(view.GetPopupUIController()->IsClosing());
  harness.RunFor(1.0);
  EXPECT_TRUE(UIKitFixture::Open<PurchaseRewardController>().empty());
}

TEST_F(PurchaseRewardTest, ClosingTheViewAnotherWayStillClaimsOnce) {
  PurchaseRewardController& view = OpenReward();
  PressBack();
  // Already 1 with no frame run since the key press: the claim happens as the close begins, and
  // the later wait shows its end adds no second one.
  EXPECT_EQ(claims, 1) << "the reward is never dropped";
  EXPECT_TRUE(view.IsClaimed());
  harness.RunFor(1.0);
  EXPECT_EQ(claims, 1) << "and the close that follows claims nothing more";
}

}  // namespace
}  // namespace tilvane::ui
