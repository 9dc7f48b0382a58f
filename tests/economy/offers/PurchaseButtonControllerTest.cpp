/*
 * Checks what a purchase button shows for a package and how it treats taps, and when the discount
 * badge hides. The button and its children are built by hand as game objects, wired to the
 * controller's fields and injected from the shop scope. Setup() then picks the face and replaces
 * the click listener, and taps are simulated by invoking onClick directly while the harness moves
 * time on.
 */
#include "economy/screens/PurchaseButtonController.h"

#include <gtest/gtest.h>

#include "economy/screens/DiscountBadgeController.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::economy {
namespace {

class PurchaseButtonControllerTest : public testing::ShopTestScope {
 protected:
  // Made with a RectTransform and placed under `parent`. The caller adds the component it needs to
  // the returned object.
  engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    go.transform().SetParent(&parent.transform());
    return go;
  }
  PurchaseButtonController& MakeButton() {
    auto& root = engine::GameObject::Create("PurchaseButton");
    root.AddComponent<gui::RectTransform>();
    auto& button = root.AddComponent<PurchaseButtonController>();
    button.normalButton = &Child(root, "Normal").AddComponent<gui::Button>();
    button.discountButton = &Child(root, "Discount").AddComponent<gui::Button>();
    button.priceText = &Child(*&button.normalButton->gameObject(), "Price").AddComponent<gui::Text>();
    button.discountCurrentPriceText = &Child(button.discountButton->gameObject(), "Current").AddComponent<gui::Text>();
    button.discountOriginalPriceText = &Child(button.discountButton->gameObject(), "Original").AddComponent<gui::Text>();
    button.freeLabel = &Child(root, "Free");
    button.unavailableLabel = &Child(root, "Unavailable");
    // The controller was added by hand, so its services come from this call. The child fields are
    // filled in beforehand.
    context->Container().Inject(button);
    return button;
  }
};

TEST_F(PurchaseButtonControllerTest, ThePriceFaceFollowsThePackageAndTheStore) {
  using Face = PurchaseButtonController::Face;
  PurchaseButtonController& button = MakeButton();
  harness.RunFrames(2);
  app::ShopPackage coins = Get<ShopManager>().GetPackageWithId("coins_1200");

  button.Setup(coins, [] {});
  EXPECT_EQ(button.CurrentFace(), Face::Price);
  EXPECT_EQ(button.priceText->GetText(), "1.99 USD");

  app::ShopPackage discounted = coins;
  discounted.HasDiscount = true;
  // The price of 29500 appears in neither text. The current price is the store's, and the original
  // is worked back from it: 1.99 / (1 - 0.50) = 3.98.
  discounted.DiscountedPrice = 29500;
  discounted.DiscountPercentage = 50;
  button.Setup(discounted, [] {});
  EXPECT_EQ(button.CurrentFace(), Face::Discount);
  EXPECT_EQ(button.discountCurrentPriceText->GetText(), "1.99 USD");
  EXPECT_EQ(button.discountOriginalPriceText->GetText(), "3.98 USD");
  EXPECT_FALSE(button.normalButton->gameObject().ActiveSelf());
  EXPECT_TRUE(button.discountButton->gameObject().ActiveSelf());

  app::ShopPackage free = coins;
  free.DiscountedPrice = 0;
  button.Setup(free, [] {}, true);
  EXPECT_EQ(button.CurrentFace(), Face::Free) << "free by the caller's word, its discounted price 0";
  EXPECT_TRUE(button.freeLabel->ActiveSelf());

  app::ShopPackage missing = coins;
  // The package is otherwise valid. An SKU unknown to the store is enough to make it unavailable.
  missing.SKU = "sku_not_in_the_store";
  button.Setup(missing, [] {});
  EXPECT_EQ(button.CurrentFace(), Face::Unavailable);
  EXPECT_FALSE(button.normalButton->interactable);
  // Switches both buttons on whatever the face, even while the package is unavailable.
  button.SetIntractable(true);
  EXPECT_TRUE(button.normalButton->interactable && button.discountButton->interactable);
}

TEST_F(PurchaseButtonControllerTest, ASecondTapWithinHalfASecondIsDroppedAndASecondSetupReplacesTheListener) {
  PurchaseButtonController& button = MakeButton();
  harness.RunFrames(2);
  const app::ShopPackage coins = Get<ShopManager>().GetPackageWithId("coins_500");
  int first = 0;
  int second = 0;
  button.Setup(coins, [&] { ++first; });
  button.normalButton->onClick.Invoke();
  harness.RunFor(0.3);
  button.normalButton->onClick.Invoke();
  EXPECT_EQ(first, 1) << "0.3 s after the first tap";
  // Now 0.6 s after the first tap but only 0.3 s after the dropped one: a dropped tap must not
  // start the half second again.
  harness.RunFor(0.3);
  button.discountButton->onClick.Invoke();
  EXPECT_EQ(first, 2) << "the discount face calls the same click";
  button.Setup(coins, [&] { ++second; });
  // Waits out the half second since the last counted tap, so that a missing click could not be
  // blamed on the tap limit.
  harness.RunFor(0.6);
  button.normalButton->onClick.Invoke();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

TEST_F(PurchaseButtonControllerTest, TheDiscountBadgeHidesAtNoDiscount) {
  auto& go = engine::GameObject::Create("Badge");
  auto& badge = go.AddComponent<DiscountBadgeController>();
  badge.discountText = &Child(go, "Text").AddComponent<gui::Text>();
  badge.Setup(30);
  EXPECT_EQ(badge.discountText->GetText(), "-30%");
  EXPECT_TRUE(go.ActiveSelf());
  badge.Setup(0);
  EXPECT_FALSE(go.ActiveSelf());
  // The badge is still hidden from the call before. With false only its text is written, here
  // "-0%".
  badge.Setup(0, false);
  EXPECT_FALSE(go.ActiveSelf()) << "without the flag the badge is left as it is";
  EXPECT_EQ(badge.discountText->GetText(), "-0%");
}

}  // namespace
}  // namespace tilvane::economy
