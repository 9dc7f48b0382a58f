/*
 * Drives the popups of four monetization events through their buttons, then checks the managers,
 * the saved data and the coin balance behind them. The event managers live in a second context
 * built over the shop's, so a click goes from the popup to its manager, on to a shop purchase, and
 * back as a changed button state. A test activates the event first and opens the popup after that.
 * Paid purchases take some frames, so their results are read after a wait, while free cards are
 * settled within the click.
 */
#include "economy/screens/MonetizationEventPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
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

// Event() reaches the managers of the event context, while Get() from the base scope reaches the
// shop's services.
class MonetizationEventPopupsTest : public testing::ShopTestScope {
 protected:
  MonetizationEventPopupsTest() {
    prefs->CoreGameData->SetCurrentLevel(50);
    app::ChainOfferCardsPackConfig pack;
    // The wide upper bounds let this one pack match the player of these tests.
    pack.maxFactor = pack.maxValue = 100000;
    pack.cardsConfigs = {{"coins_500", app::ChainOfferCardType::Bronze},
                         {"coins_1200", app::ChainOfferCardType::Silver},
                         {"coins_2500", app::ChainOfferCardType::Gold}};
    chain.packsConfigs = {pack};
    chain.chainOfferGroups.resize(1);
    // Two packs: a free card then a paid one; then one free card, with a card the shop does not have.
    treasure.generalPacks = {{{{true, "coins_500"}, {false, "coins_1200"}}}, {{{true, "coins_2500"}, {true, "no_such_package"}}}};
    // The kitchen pack has no text data, which is the case where the popup falls back to the
    // pack's name.
    decorations.packs = {{"garden", {{"decor.garden", 0}, "decor.garden", ""}, "icon_sparkle", {31}, 4.99f},
                         {"kitchen", {}, "icon_gem", {41}, 2.99f}};
    // A single segment spans 0 to 100000 on both scales, so the decorations are sold as
    // coins_1200.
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
    // Starts after the last binding, so that the four managers and their configs are all known to
    // the container.
    events->Start();
  }
  // Objects are destroyed at once and not at the end of a frame, because the managers they listen
  // to go in the very next step.
  ~MonetizationEventPopupsTest() override {
    // The popups listen to the event managers: they go first.
    for (engine::GameObject* root : opened) harness.Engine().DestroyImmediate(*root);
    // This body runs before the base scope's destructor, so the event context is gone while the
    // shop context under it still exists.
    events.reset();
  }

  template <class T>
  T& Event() {
    return events->Container().Resolve<T>();
  }
  // Builds the least a popup needs: a root with a RectTransform and one child panel, both in place
  // before the popup component is added. Injection follows, and two frames let the popup set
  // itself up before a test reads its buttons. The root is noted in opened, so the returned
  // reference holds until the fixture's destructor.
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
  // Skips schedule, unlock level and clock: it sets the flag directly and then raises the notice
  // that listeners would get from a real activation.
  void Activate(live_events::BaseLiveEventManager& manager) {
    manager.liveEventClientData.isActive = true;
    manager.InvokeOnActivationStateChange();
  }

  // Waits until no purchase is in progress and gives false if the limit of 600 is reached first.
  // It is also true at once when no purchase was started, so it does not prove success; callers
  // check the coins or the cards.
  bool Bought() {
    return harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600);
  }

  // The configs are bound by instance and changed by some tests later on, so they have to outlive
  // the event context.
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
  // Reads the button anew at every call, so the same lambda serves before and after the purchase.
  auto interactable = [&](std::size_t i) { return popup.Buttons()[i]->normalButton->interactable; };
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(interactable(1)) << "silver before bronze";
  EXPECT_FALSE(interactable(2));

  popup.Buttons()[0]->normalButton->onClick.Invoke();
  // The card is recorded in the course of the purchase, so the checks below have to wait for its
  // end.
  ASSERT_TRUE(harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600));
  EXPECT_TRUE(Event<ChainOfferManager>().IsCardPurchased(chain.packsConfigs[0].cardsConfigs[0]));
  // A bought card shows its label in place of its button, and the right to buy moves one card on:
  // bronze is done, silver opens, gold stays shut.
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
  // Taking the coupon during the active phase marks it as in use, but that alone doubles nothing.
  popup.CouponButton()->onClick.Invoke();
  EXPECT_TRUE(manager.IsCouponInUse());
  EXPECT_FALSE(manager.HasDoubleCoin()) << "not before the event's last phase";
  // The last phase is given its length before the event is moved into it. After that both
  // conditions hold, coupon and phase, and HasDoubleCoin turns true.
  manager.liveEventClientData.postActiveDuration = 24;
  manager.PostActiveEvent();
  EXPECT_TRUE(manager.HasDoubleCoin());
}

TEST_F(MonetizationEventPopupsTest, TheTreasureCardsAreTakenInOrderAndThenTheNextPackFollows) {
  auto& manager = Event<EndlessTreasureManager>();
  Activate(manager);
  auto& popup = Open<EndlessTreasureController>();
  // Both general packs have two cards, so two places are made and reused for the second pack.
  ASSERT_EQ(popup.Buttons().size(), 2u) << "places for the largest pack";
  auto interactable = [&](std::size_t i) { return popup.Buttons()[i]->normalButton->interactable; };
  EXPECT_EQ(popup.Buttons()[0]->CurrentFace(), PurchaseButtonController::Face::Free);
  EXPECT_EQ(popup.Buttons()[1]->CurrentFace(), PurchaseButtonController::Face::Price);
  EXPECT_TRUE(interactable(0));
  // The manager refuses a card that is not next, whoever asks. The button stays usable all the
  // same, since a tap on it is answered with a hint and counted in LaterCardTaps.
  EXPECT_FALSE(manager.TakeCard(1)) << "out of order";
  EXPECT_TRUE(interactable(1)) << "a later card can be tapped, but only to say which card comes first";
  popup.Buttons()[1]->normalButton->onClick.Invoke();
  EXPECT_EQ(popup.LaterCardTaps(), 1);
  EXPECT_FALSE(Get<ShopStateManager>().IsPurchasing()) << "the paid card waits behind the free one";
  EXPECT_EQ(manager.GetNextCardIndex(), 0);
  harness.RunFor(0.5);  // past the button's guard against a double tap

  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  popup.Buttons()[0]->normalButton->onClick.Invoke();
  // Read without a wait: a free card does not go through a shop purchase that takes frames.
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 500) << "a free card's goods come at once";
  EXPECT_TRUE(popup.TakenLabels()[0]->ActiveSelf());
  EXPECT_FALSE(popup.Buttons()[0]->gameObject().ActiveSelf());
  EXPECT_TRUE(interactable(1));

  // The same button that was merely counted before now starts a purchase, because card 1 has
  // become the next one; the tap count stays at 1.
  popup.Buttons()[1]->normalButton->onClick.Invoke();
  ASSERT_TRUE(Bought());
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 500 + 1200);
  EXPECT_EQ(popup.LaterCardTaps(), 1);
  // Taking the last card of pack 0 moves the saved start index to pack 1 and sets the card index
  // back to 0.
  EXPECT_EQ(prefs->MonetizationEventsData->EndlessPackStartIndex(), 1);
  EXPECT_EQ(std::ranges::count(leagueMissions.log, "treasure card"), 2) << "each card received is a league step";
  EXPECT_EQ(manager.GetNextCardIndex(), 0);
  // The second pack: its one known card, free and next; the unknown card is not shown.
  EXPECT_EQ(popup.GoodsTexts()[0]->GetText(), "2500");
  // The first pack left its label showing in this place, so the popup has to clear it when the new
  // pack moves in.
  EXPECT_FALSE(popup.TakenLabels()[0]->ActiveSelf());
  EXPECT_TRUE(interactable(0));
  EXPECT_FALSE(popup.Buttons()[1]->gameObject().ActiveInHierarchy());
}

TEST_F(MonetizationEventPopupsTest, AfterTheLastPackTheSpecialPackSellsTheSegmentsCardBetweenTheFreeCards) {
  // No purchases yet: the formula's result 0 picks the first segment.
  treasure.generalPacks[1].endlessTreasureShopPacks[1].shopPackageId = "bundle_starter";
  // A special pack is made of two free cards with the paid one between them, which gives three
  // places.
  treasure.freeShopPackagesCountInEachPacks = 2;
  // The segments are 0 to 99 and 100 to 100000. A result of 0 falls into the first, so the paid
  // card is coins_1200.
  treasure.specialPackages = {{0, 99, 0, 99, "coins_1200"}, {100, 100000, 100, 100000, "coins_2500"}};
  auto& manager = Event<EndlessTreasureManager>();
  Activate(manager);
  auto& data = *prefs->MonetizationEventsData;
  // Jumps straight to the last general pack. Its two cards are both free and, after the change
  // above, both known to the shop, so two TakeCard calls finish it.
  data.SetEndlessPackStartIndex(1);
  ASSERT_TRUE(manager.TakeCard(0));
  ASSERT_TRUE(manager.TakeCard(1));
  EXPECT_EQ(data.EndlessPackStartIndex(), 2) << "past the last pack";
  // The chosen paid card is written to the saved data at the moment the special pack is made.
  EXPECT_EQ(data.SpecialPackNonFreeId(), "coins_1200");
  auto& popup = Open<EndlessTreasureController>();
  ASSERT_EQ(popup.Buttons().size(), 3u) << "two free cards and the special one";
  // Asks the manager for the pack at every call, so a change in the config or a new special pack
  // would show in the list.
  auto ids = [&] {
    std::vector<std::string> list;
    for (const auto& card : manager.GetCurrentPack()->endlessTreasureShopPacks)
      list.push_back(std::string(card.isPackFree ? "free " : "paid ") + card.shopPackageId);
    return list;
  };
  // The packs' free cards, in turn: coins_500, coins_2500, bundle_starter.
  EXPECT_EQ(ids(), (std::vector<std::string>{"free coins_500", "paid coins_1200", "free coins_2500"}));
  EXPECT_EQ(popup.Buttons()[1]->CurrentFace(), PurchaseButtonController::Face::Price);

  treasure.specialPackages[0].packageId = "coins_2500";  // the segment's card changes: kept for this pack
  // The pack is still built from the saved id, so the config change has no effect until the next
  // special pack.
  EXPECT_EQ(ids()[1], "paid coins_1200");
  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  // No wait is needed before the second click, since the free card is settled in the first. The
  // paid card has to finish before the third click, or card 2 would not be next yet.
  popup.Buttons()[0]->normalButton->onClick.Invoke();
  popup.Buttons()[1]->normalButton->onClick.Invoke();
  ASSERT_TRUE(Bought());
  popup.Buttons()[2]->normalButton->onClick.Invoke();
  // Two free cards and the paid one: 500 + 1200 + 2500 = 4200 coins.
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 500 + 1200 + 2500);
  // The next special pack: the next free cards in turn, and the segment's card chosen again.
  EXPECT_EQ(data.EndlessPackStartIndex(), 2);
  // The start index stays at 2 from here on, so a new special pack shows itself by the card index
  // going back to 0. The three free cards turn round in twos: 0 and 1 were used, so 2 and 0
  // follow. Both segments now sell coins_2500, so the paid card is the same whichever one is
  // chosen.
  EXPECT_EQ(manager.GetNextCardIndex(), 0);
  EXPECT_EQ(ids(), (std::vector<std::string>{"free bundle_starter", "paid coins_2500", "free coins_500"}));
  // Two cards from the last general pack and three from the first special pack.
  EXPECT_EQ(std::ranges::count(leagueMissions.log, "treasure card"), 5);
}

TEST_F(MonetizationEventPopupsTest, ATreasureCardOfAnUnknownPackageOrOutsideTheEventChangesNothing) {
  auto& manager = Event<EndlessTreasureManager>();
  EXPECT_FALSE(manager.TakeCard(0)) << "the event does not run";
  Activate(manager);
  // Pack 1 has a known free card followed by one the shop does not have, so both outcomes are met
  // in a single pack.
  prefs->MonetizationEventsData->SetEndlessPackStartIndex(1);
  ASSERT_TRUE(manager.TakeCard(0));
  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  EXPECT_FALSE(manager.TakeCard(1)) << "no such package";
  // The refused card is not passed over: the position stays at card 1 and the pack is not
  // finished, so the start index stays as well.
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
  int dressed = 0;
  // Counts the manager's notices, to tell a decoration purchase from other purchases in the same
  // shop.
  manager.OnDecorationsBought.Add([&] { ++dressed; });
  const int coins = Get<ResourceManager>().CurrentPlayerCoin();
  popup.Button()->normalButton->onClick.Invoke();
  ASSERT_TRUE(Bought());
  EXPECT_EQ(Get<ResourceManager>().CurrentPlayerCoin(), coins + 1200);
  EXPECT_EQ(dressed, 1) << "the map dresses the packs' objects";
  // Goes to the shop directly, past the offer manager. The manager hears of purchases in general,
  // so it has to compare the package before it reports decorations as bought.
  ASSERT_TRUE(Get<ShopManager>().Purchase("coins_500", ShopStateEntity::Default));
  ASSERT_TRUE(Bought());
  EXPECT_EQ(dressed, 1) << "another package is no decoration";
}

TEST_F(MonetizationEventPopupsTest, TheDecorationsCannotBeBoughtOutsideTheEventOrWithoutAPackage) {
  auto& manager = Event<DecorativeItemsOfferManager>();
  EXPECT_FALSE(manager.Purchase()) << "the event does not run";
  Activate(manager);
  // Changed after the event was activated, so the package must be looked up at the time of the
  // purchase.
  decorations.shopPackages[0].packageId = "no_such_package";
  EXPECT_FALSE(manager.Purchase());
  // The refusal comes before the shop is involved, so no purchase is left in progress.
  EXPECT_FALSE(Get<ShopStateManager>().IsPurchasing());
  // Without a known package there is nothing to sell, and the popup gives no button at all; code
  // that uses Button() has to allow for null.
  EXPECT_EQ(Open<DecorativeItemsOfferPopupController>().Button(), nullptr);
}

}  // namespace
}  // namespace tilvane::economy
