// The map's lives popup in a composed visit: what it shows for the player's lives, the refill at the price
// it charges, and what closing it without lives offers.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "MetaSceneVisit.h"
#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/states/GameStateManager.h"
#include "storage/CoreGameData.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/LivesPopupHandler.h"
#include "economy/offers/OfferManager.h"
#include "economy/screens/OfferPlacementCardController.h"
#include "live_events/screens/UIPlacementSeasonPassOfferCardController.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "platform/core/Clock.h"
#include "server/LiveEventConfigReceivers.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/UIPlacementSlots.h"
#include "economy/shop/ShopManager.h"
#include "meta/flow/LivesPopupView.h"
#include "meta/flow/PopupManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::meta {
namespace {

using namespace std::chrono_literals;

// Tests here drive the popup through its handler, controller and view. App resolves from the root
// container, which already answers before a visit, while Popups resolves from the scene's own
// container, so it is used only after Visit has run.
class LivesPopupTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  template <class T>
  T& App() {
    return root.Container().Resolve<T>();
  }
  storage::ResourcesData& Resources() { return *App<storage::PlayerPrefsManager>().ResourcesData; }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }
  economy::LifeManager& Lives() { return App<economy::LifeManager>(); }

  // Runs a pass from a block of the live configuration, as the server hands it one, whether or not the
  // authored schedule has come in from the server yet.
  bool RunPass(server::LiveEventBlockReceiver<server::SeasonPassServerBlock>& receiver,
               live_events::BaseLiveEventManager& pass) {
    server::SeasonPassServerBlock block;
    // All times are Unix seconds taken from the game's own clock, so the pass's window sits around
    // the same now that the managers see.
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    block.number = 1;
    // The pre-start is an hour back and the start a minute back, while end and deadline lie 86400
    // seconds, one day, ahead, so now falls inside the running window.
    block.preStartTime = now - 3600;
    block.startTime = now - 60;
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    // The block has to be saved before the activation check, because the check is what turns the
    // stored data into a running event. The result is returned so that callers can assert it and
    // not test against an idle pass.
    receiver.SaveLiveEventData(block);
    pass.CheckEventActivation();
    return pass.IsEventActive();
  }
  // Enters the map, gives the visit 0.3 seconds to bring up popups of its own, closes them and
  // lets the closing play out. Without this a popup of the visit could be the current one when
  // Open looks for the lives popup.
  void VisitIdle() {
    Visit();
    harness.RunFor(0.3);
    Popups().ClosePopups(true);
    harness.RunFor(1.0);
  }
  // Shows the popup by its handler type and returns the view found on the controller's object. The
  // reference holds only while the popup is open, so each test takes a new one after closing.
  LivesPopupView& Open() {
    Popups().ShowPopup<LivesPopupHandler>();
    harness.RunFrames(3);
    PopupHandler* current = Popups().GetCurrentPopup();
    auto* handler = dynamic_cast<LivesPopupHandler*>(current);
    // This throws because ASSERT macros work only in functions that return void. GoogleTest
    // reports the exception as a failure of the running test, and it also covers the case where
    // another popup is the current one.
    if (handler == nullptr || handler->GetPopupController() == nullptr) throw std::logic_error("the lives popup did not open");
    LivesPopupView* view = handler->GetPopupController()->gameObject().GetComponent<LivesPopupView>();
    if (view == nullptr) throw std::logic_error("the lives popup has no map view");
    return *view;
  }
  // An infinite life that ends `left` from now, as the life manager sees it on its next frame.
  void RunInfiniteLifeFor(std::chrono::seconds left) {
    // Start and end derive from one reading of the clock, so their distance is exactly `left`. For
    // 2h 4min 9s that is 7449 seconds, multiplied by the ticks in a second. A later call
    // overwrites both times, which lets a test change the timer while the popup is open.
    const app::DateTime now = app::DateTime::UtcNow();
    Resources().SetInfiniteLifeStartTime(app::DateTime{now.Ticks, app::DateTimeKind::Utc}.ToBinary());
    Resources().SetInfiniteLifeEndTime(app::DateTime{now.Ticks + left.count() * app::DateTime::TicksPerSecond, app::DateTimeKind::Utc}.ToBinary());
    harness.RunFrames(1);
  }
  // Reads the button's own active flag, not the state of its parents.
  static bool Shown(gui::Button* button) { return button->gameObject().ActiveSelf(); }
  // Names the current popup for failure messages. Dereferencing inside typeid gives the handler's
  // dynamic type, and the null case is handled first because typeid throws on a dereferenced null
  // pointer.
  std::string Current() {
    PopupHandler* current = Popups().GetCurrentPopup();
    return current == nullptr ? "nothing" : typeid(*current).name();
  }
};

TEST_F(LivesPopupTest, InfiniteLivesShowTheirIconAndTimerAndOneLifeTheCountdown) {
  VisitIdle();
  // The chrono sum converts to seconds without loss, so the literals read as the expected timer
  // text does.
  RunInfiniteLifeFor(2h + 4min + 9s);
  LivesPopupView& infinite = Open();
  EXPECT_TRUE(infinite.infiniteLifeIcon->ActiveSelf());
  EXPECT_TRUE(infinite.infiniteLifeTimer->ActiveSelf());
  EXPECT_FALSE(infinite.livesCountGameObject->ActiveSelf());
  EXPECT_FALSE(infinite.defaultLifeTimer->ActiveSelf());
  EXPECT_FALSE(Shown(infinite.buyButton));
  // Hours, minutes and seconds are written without leading zeros, so 4 minutes and 9 seconds give
  // "4:9" and not "04:09".
  EXPECT_EQ(infinite.infiniteLifeRemainingTime->GetText(), "2:4:9");
  // The popup is still open here, so the same view must pick up the new end time within one frame.
  RunInfiniteLifeFor(5h + 3min + 7s);
  EXPECT_EQ(infinite.infiniteLifeRemainingTime->GetText(), "5:3:7") << "the timer follows the life manager";
  Popups().ClosePopups(true);
  harness.RunFor(1.0);

  // An end time of zero ends the infinite life. Otherwise it would still be running and the single
  // life would not be what the popup shows.
  Resources().SetInfiniteLifeEndTime(0);
  Resources().SetLives(1);
  harness.RunFrames(2);
  LivesPopupView& one = Open();
  EXPECT_EQ(one.livesCount->GetText(), "1");
  EXPECT_TRUE(one.defaultLifeTimer->ActiveSelf());
  EXPECT_FALSE(one.infiniteLifeIcon->ActiveSelf());
  // With one life left there is no refill for sale, and the free-lives button is the one on the
  // lower page. With no lives, as in the discount test, the buy button and the other free-lives
  // button show.
  EXPECT_FALSE(Shown(one.buyButton));
  EXPECT_TRUE(Shown(one.getFreeLivesButtonDownPage));
  EXPECT_FALSE(Shown(one.getFreeLivesButton));
  EXPECT_TRUE(one.fullLivesText->ActiveSelf());
  const std::string countdown = one.chargeRemainingTime->GetText();
  // Only the shape is checked, two characters on each side of a colon as in "12:34", since the
  // value depends on the recharge. The size is asserted first because the next check indexes into
  // the text.
  ASSERT_EQ(countdown.size(), 5u) << countdown;
  EXPECT_EQ(countdown[2], ':');
}

TEST_F(LivesPopupTest, ADiscountedRefillShowsAndChargesItsDiscountPrice) {
  // The offer is changed before the visit, so the popup is built with these prices. List and
  // discounted price differ so that a mix-up shows in the label, the charge or the shortfall.
  auto& packages = App<app::ShopPackages>();
  packages.LifeOffer.Price = 900;
  packages.LifeOffer.HasDiscount = true;
  packages.LifeOffer.DiscountedPrice = 600;
  VisitIdle();
  Resources().SetLives(0);

  // Short of coins: the shortfall from the charged price, the shop on its heart page, and the popup stays.
  Resources().SetCoins(500);
  LivesPopupView& poor = Open();
  EXPECT_EQ(poor.price->GetText(), "600");
  ASSERT_TRUE(Shown(poor.buyButton));
  EXPECT_TRUE(Shown(poor.getFreeLivesButton));
  auto& analytics = App<services::AnalyticsRecorder>();
  // Remembers how many events the visit and the opening recorded, so the loop below looks only at
  // what the click adds.
  const std::size_t before = analytics.Events().size();
  // The click handler is called directly. With 500 coins against a price of 600 it must leave both
  // coins and lives as they were.
  poor.controller->OnBuyClick();
  harness.RunFrames(2);
  EXPECT_EQ(Resources().Coins(), 500);
  EXPECT_EQ(Lives().GetCurrentLives(), 0);
  EXPECT_NE(Current(), "nothing");
  const auto& sources = App<economy::ShopStateManager>().OpenedSources();
  ASSERT_FALSE(sources.empty());
  EXPECT_EQ(sources.back(), economy::ShopOpenSource::HeartPopup);
  bool recorded = false;
  for (std::size_t i = before; i < analytics.Events().size(); ++i) {
    // The attribution service's in-house event of the missing coins.
    const services::AnalyticsEvent& event = analytics.Events()[i];
    bool inventoryFailed = false;
    // Parameters are pairs of a key and a typed value, so the text is wrapped in the value type
    // before comparing. One match marks the whole event.
    for (const auto& [key, value] : event.parameters)
      inventoryFailed = inventoryFailed || (key == "activity_name" && value == services::AnalyticsEvent::Value(std::string("inventory_failed")));
    if (!inventoryFailed) continue;
    recorded = true;
    // The shortfall is 600 - 500 = 100. Worked out from the list price it would be 900 - 500 =
    // 400.
    EXPECT_EQ(std::get<std::string>(event.Parameter("item_cost")), "100");
  }
  // Without this the test would pass when the click recorded no such event at all, since the loop
  // would then check nothing.
  EXPECT_TRUE(recorded);
}

TEST_F(LivesPopupTest, ARefillWithEnoughCoinsFillsTheLivesClosesAndOffersNothingMore) {
  auto& packages = App<app::ShopPackages>();
  packages.LifeOffer.Price = 900;
  packages.LifeOffer.HasDiscount = true;
  packages.LifeOffer.DiscountedPrice = 600;
  VisitIdle();
  Resources().SetLives(0);
  // 700 coins cover the discounted 600 but not the list price of 900, so the purchase goes through
  // only at the discounted price and leaves 100.
  Resources().SetCoins(700);
  LivesPopupView& view = Open();
  // The popup is destroyed after the refill, so `view` must not be used from then on. The Ref
  // turns false once its object is gone, which lets the test check the closing without touching
  // it.
  engine::Ref<LivesPopupView> alive(&view);
  view.controller->OnBuyClick();
  harness.RunFor(2.0);
  EXPECT_EQ(Resources().Coins(), 100);
  EXPECT_EQ(Lives().GetCurrentLives(), Lives().GetMaximumLife());
  EXPECT_FALSE(alive);
  EXPECT_EQ(Current(), "nothing") << "a refill is followed by no advert";
}

TEST_F(LivesPopupTest, ClosedWithoutLivesOrOfferTheFreeLifeAdvertShows) {
  VisitIdle();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(60);
  Resources().SetLives(0);
  Resources().SetCoins(0);
  // A precondition: if no advert could be watched, the popup's absence at the end would say
  // nothing about the closing.
  ASSERT_TRUE(Lives().CanWatchFreeLifeAd()) << "the authored zone allows an advert";
  App<economy::ShopManager>().DeactivateShop();  // so no offer can show
  Open();
  // Closing the popup while the player still has no lives is the step that triggers the follow-up,
  // and the two seconds let it appear.
  Popups().CloseCurrentPopup();
  harness.RunFor(2.0);
  EXPECT_NE(dynamic_cast<FreeLifeAdPopupHandler*>(Popups().GetCurrentPopup()), nullptr) << Current();
}

TEST_F(LivesPopupTest, ClosedWithoutLivesARunningOfferShowsFirstWithTheAdvertQueuedBehindIt) {
  VisitIdle();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(60);
  Resources().SetLives(0);
  Resources().SetCoins(0);
  // The offer has to run before the popup closes, since the choice of what follows is made from
  // what is active then.
  ASSERT_TRUE(App<economy::OfferManager>().DebugActivateOffer(app::OfferType::Special));
  Open();
  Popups().CloseCurrentPopup();
  harness.RunFor(2.0);
  PopupHandler* current = Popups().GetCurrentPopup();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(dynamic_cast<FreeLifeAdPopupHandler*>(current), nullptr) << "the offer comes first";
  bool advertWaits = false;
  // Each queue entry pairs a handler with a flag. Only the handler's type matters here, not its
  // place in the queue.
  for (const auto& [handler, automatic] : Popups().QueuedPopups())
    if (dynamic_cast<FreeLifeAdPopupHandler*>(handler) != nullptr) advertWaits = true;
  EXPECT_TRUE(advertWaits) << "the free-life advert waits behind the offer";
}

// The lives popup's slot holds the cards of what sells now, by priority: the season pass's ticket card, then
// the running special offer's card, whose button opens the offer's popup.
TEST_F(LivesPopupTest, TheSlotShowsTheTicketCardThenTheRunningOffersCardWhichOpensTheOffer) {
  VisitIdle();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(60);
  ASSERT_TRUE(App<economy::OfferManager>().DebugActivateOffer(app::OfferType::Special));
  auto& season = App<live_events::SeasonPassManager>();
  ASSERT_TRUE(RunPass(App<server::LiveEventConfigReceivers>().seasonPass, season));
  // An unsold ticket is what gives the pass a card in the slot.
  season.GetData()->SetIsSeasonPassGoldenTicketPurchased(false);
  LivesPopupView& view = Open();
  auto* slot = view.gameObject().GetComponentInChildren<ui::SimpleUIPlacementController>(true);
  ASSERT_NE(slot, nullptr);
  // Asserted as exactly two, so the indexes below are in range and no further card has slipped in.
  ASSERT_EQ(slot->Items().size(), 2u);
  EXPECT_NE(slot->Items()[0]->gameObject().GetComponent<live_events::UIPlacementSeasonPassOfferCardController>(), nullptr);
  auto* offerCard = slot->Items()[1]->gameObject().GetComponent<economy::OfferPlacementCardController>();
  ASSERT_NE(offerCard, nullptr);
  EXPECT_EQ(offerCard->offerType, app::OfferType::Special);
  EXPECT_TRUE(offerCard->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(offerCard->timerText->GetText().empty());

  EXPECT_TRUE(offerCard->OnButtonClick());
  harness.RunFor(1.0);
  // The lives popup may still be open after the click, so the offer counts as opened whether it is
  // the current popup or waits in the queue.
  bool offerShown = false;
  if (dynamic_cast<SpecialOfferPopupHandler*>(Popups().GetCurrentPopup()) != nullptr) offerShown = true;
  for (const auto& [handler, automatic] : Popups().QueuedPopups())
    if (dynamic_cast<SpecialOfferPopupHandler*>(handler) != nullptr) offerShown = true;
  EXPECT_TRUE(offerShown) << Current();
}

// The golden ticket advert under the lives is the season pass's while it sells its ticket, else the reward
// pass's while that one does, else none.
TEST_F(LivesPopupTest, TheTicketAdvertIsTheSeasonPasssElseTheRewardPasss) {
  VisitIdle();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(60);
  auto& season = App<live_events::SeasonPassManager>();
  auto& reward = App<live_events::RewardPassManager>();
  ASSERT_TRUE(RunPass(App<server::LiveEventConfigReceivers>().seasonPass, season));
  ASSERT_TRUE(RunPass(App<server::LiveEventConfigReceivers>().rewardPass, reward));
  // Each row gives the two purchase flags and the adverts they should lead to. In the second row
  // the season ticket is bought and the reward one is not, so only the reward pass's advert shows.
  struct Case {
    const char* name;
    bool seasonBought, rewardBought, seasonShown, rewardShown;
  };
  const Case cases[] = {
      {"both sell", false, false, true, false},
      {"only the reward pass sells", true, false, false, true},
      {"neither sells", true, true, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Both flags are written for every row, so no row depends on the one before it. They are set
    // before Open, when the popup picks its advert.
    season.GetData()->SetIsSeasonPassGoldenTicketPurchased(k.seasonBought);
    reward.GetData()->SetIsSeasonPassGoldenTicketPurchased(k.rewardBought);
    LivesPopupView& view = Open();
    ASSERT_NE(view.rewardPassPopupAddition, nullptr);
    EXPECT_EQ(view.seasonPassPopupAddition->ActiveSelf(), k.seasonShown);
    EXPECT_EQ(view.rewardPassPopupAddition->ActiveSelf(), k.rewardShown);
    // The popup is closed and given a second to go, so that the next row opens a fresh one.
    Popups().CloseCurrentPopup();
    harness.RunFor(1.0);
  }
}

// An offer's card leaves the slot's row once its offer has ended, while the popup stays open.
TEST_F(LivesPopupTest, AnOffersCardHidesOnceItsOfferEnds) {
  VisitIdle();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(60);
  auto& offers = App<economy::OfferManager>();
  ASSERT_TRUE(offers.DebugActivateOffer(app::OfferType::Special));
  LivesPopupView& view = Open();
  economy::OfferPlacementCardController* card = view.gameObject().GetComponentInChildren<economy::OfferPlacementCardController>(true);
  ASSERT_NE(card, nullptr);
  // Tells a hidden card from a destroyed one: the Ref must still be true after the offer ends,
  // otherwise reading the card below would touch a dead object.
  const engine::Ref<economy::OfferPlacementCardController> alive(card);
  EXPECT_TRUE(card->gameObject().ActiveSelf());
  // An empty list ends every running offer at once, with no closing of the popup in between.
  offers.SetActiveOffers({});
  harness.RunFor(1.5);
  ASSERT_TRUE(alive) << "the lives popup is still open";
  EXPECT_FALSE(card->gameObject().ActiveSelf());
  EXPECT_FALSE(card->OnButtonClick()) << "an ended offer opens nothing";
}

}  // namespace
}  // namespace tilvane::meta
