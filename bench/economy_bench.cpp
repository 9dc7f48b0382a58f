// The shop in the running application: opening its page with every package (both groups, expanded) to its
// first frame, headless, at most 5 ms since the shop opens during play; one purchase through the store
// sandbox and the embedded backend's receipt check, from the buy to the goods given; and the personal offers'
// check over the five types with twenty condition sets each, at most 1 ms since it runs on every return to the map.
#include <benchmark/benchmark.h>

#include "app/composition/EconomyScreensBridge.h"
#include "app/composition/GameRoot.h"
#include "app/config/OffersConfig.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "support/Harness.h"
#include "ui/kit/PurchaseRewardController.h"

namespace {

using namespace tilvane;

struct Game {
  Game() {
    app::GameRoot::RegisterTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
    harness.RunUntil([this] { return Get<server::ServerData>().IsConnected(); }, 1200);
  }
  template <class T>
  T& Get() {
    return root.Container().Resolve<T>();
  }
  int Coins() { return Get<storage::PlayerPrefsManager>().ResourcesData->Coins(); }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
};

void BM_ShopOpenWithEveryPackageToItsFirstFrame(benchmark::State& state) {
  Game game;
  auto& shop = game.Get<economy::ShopStateManager>();
  auto& data = game.Get<economy::ShopData>();
  for (auto _ : state) {
    data.IsShopPageExpanded = true;
    shop.ChangeState(economy::ShopStateEntity::Default);
    game.harness.Frame();
    state.PauseTiming();
    const economy::ShopCanvasController* canvas = game.Get<app::EconomyScreensBridge>().ShopCanvas();
    state.counters["cards"] = canvas ? static_cast<double>(canvas->CoinCards().size() + canvas->BundleCards().size()) : 0;
    shop.CloseShop();
    game.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopOpenWithEveryPackageToItsFirstFrame)->Unit(benchmark::kMillisecond);

// Twenty sets of every condition kind, each failing only at its last group, so that every set is tested
// whole and no offer activates (an active type is not tested again).
app::OfferConditions FailingSet(int i) {
  app::OfferConditions set;
  set.levelConditionGroup = {1};
  set.minLevel = 1;
  set.maxLevel = 100000;
  set.noPurchaseRecordConditionGroup = {2};
  set.hasNoOfferPurchaseRecord = true;
  app::LastResourceObtainCondition buy;
  buy.conditionGroup = {3};
  buy.acceptLastOfThisType = i % 2 == 0;
  set.lastResourceBuyConditions = {buy, buy};
  set.lastResourcePurchaseConditions = {buy};
  app::InventoryCondition coins;
  coins.conditionGroup = {3};
  coins.resourceType = app::ResourceType::Coin;
  coins.maxAmount = 1000000;
  set.inventoryConditions = {coins};
  app::LoseCountCondition losses;
  losses.conditionGroup = {4};
  losses.minLastLevelLoseCount = 1000 + i;
  set.lastLevelLoseCountConditions = {losses};
  return set;
}

void BM_OfferCheckOverFiveTypesWithTwentyConditionSets(benchmark::State& state) {
  Game game;
  auto& config = game.Get<app::OffersConfig>();
  for (app::LocalOffersOfATypeConfig* ofType : {&config.starterOffer, &config.specialOffer, &config.doubleOffer,
                                                static_cast<app::LocalOffersOfATypeConfig*>(&config.decorativeDoubleOffer),
                                                &config.extraMoveOffer}) {
    ofType->offerGroups.resize(1);
    ofType->offerGroups.front().conditionSets.clear();
    for (int i = 0; i < 20; ++i) ofType->offerGroups.front().conditionSets.push_back(FailingSet(i));
  }
  auto& offers = game.Get<economy::OfferManager>();
  offers.SetActiveOffers({});
  for (auto _ : state) offers.Check();
  state.counters["active"] = static_cast<double>(offers.GetActiveOfferTypes().size());
}
BENCHMARK(BM_OfferCheckOverFiveTypesWithTwentyConditionSets)->Unit(benchmark::kMicrosecond);

void BM_SandboxPurchaseWithValidation(benchmark::State& state) {
  Game game;
  if (!game.Get<server::ServerData>().IsConnected()) {
    state.SkipWithError("the game has no backend session");
    return;
  }
  auto& shopManager = game.Get<economy::ShopManager>();
  auto& shop = game.Get<economy::ShopStateManager>();
  for (auto _ : state) {
    const int before = game.Coins();
    shopManager.Purchase("coins_1200", economy::ShopStateEntity::Null);
    game.harness.RunUntil([&] { return game.Coins() != before || !shop.IsPurchasing(); }, 1200);
    state.PauseTiming();
    // The goods are given; the player claims them.
    for (auto* popup : game.harness.Engine().FindObjectsOfType<ui::PurchaseRewardController>()) popup->ClosePopup();
    game.harness.RunUntil([&] { return !shop.IsPurchasing(); }, 1200);
    game.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SandboxPurchaseWithValidation)->Unit(benchmark::kMillisecond);

}  // namespace
