#include "economy/screens/MonetizationEventPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/DecorativeItemsConfig.h"
#include "app/config/EndlessTreasureConfig.h"
#include "app/config/ShopLiveopsConfig.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/shop/ResourceManager.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::economy {
namespace {

class MonetizationEventPopupsTest : public testing::ShopTestScope {
 protected:
  MonetizationEventPopupsTest() {
    prefs->CoreGameData->SetCurrentLevel(50);
    app::ChainOfferCardsPackConfig pack;
    pack.maxFactor = pack.maxValue = 100000;
    pack.cardsConfigs = {{"coins_500", app::ChainOfferCardType::Bronze},
                         {"coins_1200", app::ChainOfferCardType::Silver},
                         {"coins_2500", app::ChainOfferCardType::Gold}};
    chain.packsConfigs = {pack};
    chain.chainOfferGroups.resize(1);
    // Two packs: a free card then a paid one; then one free card, with a card the shop does not have.
    treasure.generalPacks = {{{{true, "coins_500"}, {false, "coins_1200"}}}, {{{true, "coins_2500"}, {true, "no_such_package"}}}};
    decorations.packs = {{"garden", {{"decor.garden", 0}, "decor.garden", ""}, "icon_sparkle", {31}, 4.99f},
                         {"kitchen", {}, "icon_gem", {41}, 2.99f}};
    decorations.shopPackages = {{0, 100000, 0, 100000, "coins_1200"}};
    events = std::make_unique<di::Context>(context.get());
    events->Container().Bind<app::ChainOfferConfigs>().FromInstance(chain);
    events->Container().Bind<app::ShopLiveopsConfig>().FromInstance(liveops);
    events->Container().BindInterfacesAndSelfTo<ChainOfferManager>().AsSingle();
    events->Container().BindInterfacesAndSelfTo<DoubleCoinManager>().AsSingle();
    events->Container().Bind<app::EndlessTreasureConfig>().FromInstance(treasure);
    events->Container().BindInterfacesAndSelfTo<EndlessTreasureManager>().AsSingle();
    events->Container().Bind<app::DecorativeItemsConfig>().FromInstance(decorations);
    events->Container().BindInterfacesAndSelfTo<DecorativeItemsOfferManager>().AsSingle();
    events->Start();
  }
  ~MonetizationEventPopupsTest() override {
    // The popups listen to the event managers: they go first.
    for (engine::GameObject* root : opened) harness.Engine().DestroyImmediate(*root);
    events.reset();
  }

  template <class T>
  T& Event() {
    return events->Container().Resolve<T>();
  }
  template <class TPopup>
  TPopup& Open() {
    // The popup's own part over a bare panel (the frame's life is the kit's).
    auto& root = engine::GameObject::Create("Popup");
    root.AddComponent<gui::RectTransform>();
    engine::GameObject::Create("Panel").transform().SetParent(&root.transform());
    auto& popup = root.AddComponent<TPopup>();
    opened.push_back(&root);
    events->Container().Inject(popup);
    harness.RunFrames(2);
    return popup;
  }
  void Activate(live_events::BaseLiveEventManager& manager) {
    manager.liveEventClientData.isActive = true;
    manager.InvokeOnActivationStateChange();
  }

  bool Bought() {
    return harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600);
  }

  app::ChainOfferConfigs chain;
  app::EndlessTreasureConfig treasure;
  app::DecorativeItemsConfig decorations;
  app::ShopLiveopsConfig liveops;
  std::unique_ptr<di::Context> events;
  std::vector<engine::GameObject*> opened;
};

TEST_F(MonetizationEventPopupsTest, TheChainPopupLetsOnlyTheNextCardBeBought) {
  Activate(Event<ChainOfferManager>());
  auto& popup = Open<ChainOfferPopupController>();
  ASSERT_EQ(popup.Buttons().size(), 3u);
  auto interactable = [&](std::size_t i) { return popup.Buttons()[i]->normalButton->interactable; };
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(interactable(1)) << "silver before bronze";
  EXPECT_FALSE(interactable(2));

  popup.Buttons()[0]->normalButton->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600));
  EXPECT_TRUE(Event<ChainOfferManager>().IsCardPurchased(chain.packsConfigs[0].cardsConfigs[0]));
  EXPECT_TRUE(popup.BoughtLabels()[0]->ActiveSelf());
  EXPECT_FALSE(popup.Buttons()[0]->gameObject().ActiveSelf());
  EXPECT_TRUE(interactable(1)) << "silver is next";
  EXPECT_FALSE(interactable(2));
}

TEST_F(MonetizationEventPopupsTest, TakingTheCouponWhileTheEventRunsMakesLaterCoinPacksDouble) {
  auto& manager = Event<DoubleCoinManager>();
  Activate(manager);
  auto& popup = Open<DoubleCoinPopUpController>();
  ASSERT_NE(popup.CouponButton(), nullptr);
  popup.CouponButton()->onClick.Invoke();
  EXPECT_TRUE(manager.IsCouponInUse());
  EXPECT_FALSE(manager.HasDoubleCoin()) << "not before the event's last phase";
  manager.liveEventClientData.postActiveDuration = 24;
  manager.PostActiveEvent();
  EXPECT_TRUE(manager.HasDoubleCoin());
}

TEST_F(MonetizationEventPopupsTest, TheTreasureCardsAreTakenInOrderAndThenTheNextPackFollows) {
  auto& manager = Event<EndlessTreasureManager>();
  Activate(manager);
  auto& popup = Open<EndlessTreasureController>();
  ASSERT_EQ(popup.Buttons().size(), 2u) << "places for the largest pack";
  auto interactable = [&](std::size_t i) { return popup.Buttons()[i]->normalButton->interactable; };
  EXPECT_EQ(popup.Buttons()[0]->CurrentFace(), PurchaseButtonController::Face::Free);
  EXPECT_EQ(popup.Buttons()[1]->CurrentFace(), PurchaseButtonController::Face::Price);
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(interactable(1)) << "the paid card waits behind the free one";
  EXPECT_FALSE(manager.TakeCard(1)) << "out of order";
  EXPECT_EQ(manager.GetNextCardIndex(), 0);

  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  popup.Buttons()[0]->normalButton->onClick.Invoke();
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 500) << "a free card's goods come at once";
  EXPECT_TRUE(popup.TakenLabels()[0]->ActiveSelf());
  EXPECT_FALSE(popup.Buttons()[0]->gameObject().ActiveSelf());
  EXPECT_TRUE(interactable(1));

  popup.Buttons()[1]->normalButton->onClick.Invoke();
  ASSERT_TRUE(Bought());
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 500 + 1200);
  EXPECT_EQ(prefs->MonetizationEventsData->EndlessPackStartIndex(), 1);
  EXPECT_EQ(manager.GetNextCardIndex(), 0);
  // The second pack: its one known card, free and next; the unknown card is not shown.
  EXPECT_EQ(popup.GoodsTexts()[0]->GetText(), "2500");
  EXPECT_FALSE(popup.TakenLabels()[0]->ActiveSelf());
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(popup.Buttons()[1]->gameObject().ActiveInHierarchy());
}

TEST_F(MonetizationEventPopupsTest, ATreasureCardOfAnUnknownPackageOrOutsideTheEventChangesNothing) {
  auto& manager = Event<EndlessTreasureManager>();
  EXPECT_FALSE(manager.TakeCard(0)) << "the event does not run";
  Activate(manager);
  prefs->MonetizationEventsData->SetEndlessPackStartIndex(1);
  ASSERT_TRUE(manager.TakeCard(0));
  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  EXPECT_FALSE(manager.TakeCard(1)) << "no such package";
  EXPECT_EQ(manager.GetNextCardIndex(), 1);
  EXPECT_EQ(prefs->MonetizationEventsData->EndlessPackStartIndex(), 1);
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins);
}

TEST_F(MonetizationEventPopupsTest, TheDecorationsPopupShowsThePacksAndBuysTheSegmentsPackage) {
  auto& manager = Event<DecorativeItemsOfferManager>();
  Activate(manager);
  auto& popup = Open<DecorativeItemsOfferPopupController>();
  ASSERT_EQ(popup.PackNames().size(), 2u);
  EXPECT_EQ(popup.PackNames()[1]->GetText(), "kitchen") << "a pack without a text shows its name";
  ASSERT_NE(popup.Button(), nullptr);
  EXPECT_TRUE(popup.Button()->normalButton->interactable);
  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  popup.Button()->normalButton->onClick.Invoke();
  ASSERT_TRUE(Bought());
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 1200);
}

TEST_F(MonetizationEventPopupsTest, TheDecorationsCannotBeBoughtOutsideTheEventOrWithoutAPackage) {
  auto& manager = Event<DecorativeItemsOfferManager>();
  EXPECT_FALSE(manager.Purchase()) << "the event does not run";
  Activate(manager);
  decorations.shopPackages[0].packageId = "no_such_package";
  EXPECT_FALSE(manager.Purchase());
  EXPECT_FALSE(Get<ShopStateManager>().IsPurchasing());
  EXPECT_EQ(Open<DecorativeItemsOfferPopupController>().Button(), nullptr);
}

}  // namespace
}  // namespace tilvane::economy
