/*
 * Buys fashion packages through shop cards and checks the coin and cash balances, the items handed
 * to the reward popup and the tutorial flag. The fixture edits the shop's catalogue, restarts the
 * shop and then opens a child context in which a factory makes cards from a registered template.
 * Each card gets little more than a package id and takes its price and items from the catalogue.
 * Clicking its buy button runs the purchase, and the recording factory writes the listed items
 * into a vector that the tests read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "side_games/fashion/FashionUIPrefabs.h"
#include "side_games/fashion/scene/FashionSceneTemplates.h"
#include "side_games/fashion/scene/FashionShopOfferController.h"
#include "storage/FashionData.h"
#include "storage/ResourcesData.h"

namespace tilvane::side_games {
namespace {

// The same path is used to register the card's template and to bind the factory, so the two have
// to stay equal for Create to find it.
constexpr const char* CardPath = "Test/FashionShopCard";

// Records what the purchase reward popup would list.
class RecordingRewards final : public di::IFactory<ui::PurchaseRewardController*, ui::PurchaseRewardPopupData> {
 public:
  // Receives the address of the fixture's vector, which the card's context binds, so what is
  // recorded here can be read by the test afterwards.
  void Inject(di::Injector& in) { in(_shown); }
  ui::PurchaseRewardController* Create(ui::PurchaseRewardPopupData data) override {
    *_shown = data.ShopItems;
    // No popup is made. The items are copied out first, because the data is a by-value parameter
    // that ends with this call.
    return nullptr;
  }

 private:
  std::vector<app::ShopItem>* _shown = nullptr;
};

// The shop's real purchase path with two fashion packages: 30 cash and 100 coins for 300 coins, and one
// without cash.
class FashionShopOfferControllerTest : public economy::testing::ShopTestScope {
 protected:
  // The steps depend on each other: the catalogue edit is set before Restart, and the card's
  // context is created after it, so that its parent is the restarted shop.
  FashionShopOfferControllerTest() {
    editCatalogue = [](server::ShopPackagesConfig& config) {
      using app::PackageContentType;
      using app::ResourceType;
      app::ShopPackagesOfTypeCohort fashion{app::PackageType::FashionShop, {}};
      app::ShopPackageCohort row;
      row.cohort = "A";
      // Lets the row serve players who have no cohort of their own, so the tests need not assign
      // one.
      row.useInDefaultCohort = true;
      row.packages = {economy::testing::Pack("fashion_cash", PackageContentType::None,
                                             {{ResourceType::Cash, 30}, {ResourceType::Coin, 100}}, 300, 0, 1),
                      economy::testing::Pack("fashion_coins", PackageContentType::None, {{ResourceType::Coin, 100}}, 300, 0, 2)};
      fashion.cohorts = {row};
      config.cohortPackages.push_back(fashion);
    };
    Restart();
    FashionUIPrefabs none;
    FashionSceneTemplates::Register(none, "", CardPath);
    // As a child of the shop's context it can resolve the shop's services, while the bindings
    // added below stay in the card's own scope.
    cards = std::make_unique<di::Context>(context.get());
    di::DiContainer& c = cards->Container();
    c.Bind<std::vector<app::ShopItem>>().FromInstance(shown);
    c.BindFactory<ui::PurchaseRewardController::Factory>().FromFactory<RecordingRewards>();
    c.BindFactory<FashionShopOfferFactory>().FromComponentInNewTemplate(CardPath);
    cards->Start();
  }

  // Only the id and flags are given here, so an id the catalogue lacks can be tried as well. With
  // isPurchasable left false the card sells for coins, and isMostValue lights one badge, so a test
  // can check that the other stays off.
  FashionShopOfferController& Card(std::string packageId, bool isPurchasable = false) {
    app::FashionShopPackage package;
    package.packageId = std::move(packageId);
    package.isPurchasable = isPurchasable;
    package.isMostValue = true;
    return *cards->Container().Resolve<FashionShopOfferFactory>().Create(package);
  }

  // Declared before the context that refers to it, so it outlives that context.
  std::vector<app::ShopItem> shown;
  std::unique_ptr<di::Context> cards;  // the card's scope; ends before the shop's
};

TEST_F(FashionShopOfferControllerTest, BuyingWithCoinsGrantsOnlyTheCashAndListsEveryItem) {
  // Both balances are fixed first, so the expected sums do not depend on what a new player starts
  // with.
  prefs->ResourcesData->SetCoins(500);
  prefs->ResourcesData->SetCash(0);
  FashionShopOfferController& card = Card("fashion_cash");
  ASSERT_TRUE(card.IsReady());
  EXPECT_TRUE(card.buyButton->gameObject().ActiveSelf());
  EXPECT_FALSE(card.purchaseButtonController->gameObject().ActiveSelf()) << "a coin package has no store button";
  EXPECT_EQ(card.buyCoinAmountText->GetText(), "300");
  EXPECT_EQ(card.cashAmount->GetText(), "30");
  EXPECT_TRUE(card.mostValueBadge->ActiveSelf());
  EXPECT_FALSE(card.mostPopularBadge->ActiveSelf());

  // Invoking the event runs the whole purchase at once; no frame has to pass before the balances
  // are read.
  card.buyButton->onClick.Invoke();
  // 500 minus the price of 300 leaves 200. Had the package's 100 coins been granted too, this
  // would read 300.
  EXPECT_EQ(prefs->ResourcesData->Coins(), 200);
  EXPECT_EQ(prefs->ResourcesData->Cash(), 30) << "only the cash is granted";
  // The popup is given the package's full contents in catalogue order, including the coins that
  // were not added to the balance.
  EXPECT_EQ(shown, (std::vector<app::ShopItem>{{app::ResourceType::Cash, 30}, {app::ResourceType::Coin, 100}}));
  EXPECT_TRUE(prefs->FashionData->IsThirdTutorialDone());
}

TEST_F(FashionShopOfferControllerTest, WithoutEnoughCoinsNothingIsBought) {
  // 100 coins are short of the price of 300, so the click reaches the purchase but must leave the
  // balances, the popup and the tutorial flag untouched.
  prefs->ResourcesData->SetCoins(100);
  prefs->ResourcesData->SetCash(0);
  Card("fashion_cash").buyButton->onClick.Invoke();
  EXPECT_EQ(prefs->ResourcesData->Coins(), 100);
  EXPECT_EQ(prefs->ResourcesData->Cash(), 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(prefs->FashionData->IsThirdTutorialDone());
}

TEST_F(FashionShopOfferControllerTest, ACardWithoutItsPackageOrItsCashLogsWhyAndStaysInert) {
  struct Case {
    const char* packageId;
    std::string message;
  };
  // The first id fails the package lookup; the second is found, but holds only coins and so fails
  // the search for a cash item.
  const Case cases[] = {{"fashion_missing", "There is no package with id: fashion_missing"},
                        {"fashion_coins", "There is no cash in package items"}};
  for (const Case& c : cases) {
    std::vector<std::string>& logged = CaptureLog();
    // Cleared in each round, so a message logged for an earlier case cannot satisfy the search
    // below.
    logged.clear();
    // Enough for the price of 300, so an unchanged balance shows that the click did nothing, not
    // that the coins ran short.
    prefs->ResourcesData->SetCoins(500);
    FashionShopOfferController& card = Card(c.packageId);
    EXPECT_FALSE(card.IsReady()) << c.packageId;
    // Other lines may be logged as well, but one of them has to equal the message exactly.
    EXPECT_NE(std::find(logged.begin(), logged.end(), c.message), logged.end()) << c.packageId;
    card.buyButton->onClick.Invoke();
    EXPECT_EQ(prefs->ResourcesData->Coins(), 500) << c.packageId << ": no listener";
  }
}

}  // namespace
}  // namespace tilvane::side_games
