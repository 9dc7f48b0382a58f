#include "economy/screens/MonetizationEventPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/config/ChainOfferConfigs.h"
#include "app/config/ShopLiveopsConfig.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/screens/PurchaseButtonController.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/CoreGameData.h"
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
    events = std::make_unique<di::Context>(context.get());
    events->Container().Bind<app::ChainOfferConfigs>().FromInstance(chain);
    events->Container().Bind<app::ShopLiveopsConfig>().FromInstance(liveops);
    events->Container().BindInterfacesAndSelfTo<ChainOfferManager>().AsSingle();
    events->Container().BindInterfacesAndSelfTo<DoubleCoinManager>().AsSingle();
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

  app::ChainOfferConfigs chain;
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

}  // namespace
}  // namespace tilvane::economy
