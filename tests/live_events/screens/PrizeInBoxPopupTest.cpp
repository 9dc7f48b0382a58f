// The prize in box's game popup, made from its template, over the real manager and the player's coins; the
// rewards screen and the shop are recorded by stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/PrizeInBoxConfig.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/PrizeInBoxScreenTemplates.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "server/DDADataManager.h"
#include "storage/MonetizationEventsData.h"
#include "storage/ResourcesData.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

using app::ResourceType;

// Plays the prize in box's popup from opening to claim and checks the stored coins, the level
// counters and what each box shows. The fixture binds a real manager and resource manager to a
// small config, while the shop and the rewards screen only record their calls. A test sets its
// stages and stored data first, then calls `Open()` to create the popup, `Play()` to start the
// round, and `Pass()` or `OpenBox()` to climb. `OpenBox()` decides the result at once and the
// animations follow, so the counters can be read immediately but anything visible has to be waited
// for with `RunUntil`.
class RecordingShop final : public economy::ShopStateManager {
 public:
  void OpenShopOnDemand(economy::ShopOpenSource source) override { opened.push_back(source); }
  std::vector<economy::ShopOpenSource> opened;
};

// The rewards screen: records what it shows and lets the player collect at once.
struct Screens final : ILiveEventScreens {
  bool IsInMapState() const override { return true; }
  void ShowLiveEventPopup() override {}
  void QueueLiveEventPopupNext() override {}
  void ShowLiveEventInfoPopup() override {}
  // The callback runs at once, so a caller that waits for the scenario is not held up.
  void PlayScenarioTask(int, std::function<void()> onDone) override { onDone(); }
  void SetMapDefaultState() override {}
  void ShowRewards(std::vector<app::ShopItem> items, std::function<void()> onCollected) override {
    shown.push_back(std::move(items));
    // Collecting within the call means the coins are already granted when the click that led here
    // returns, so the tests can check the balance on the next line.
    onCollected();
  }
  std::vector<std::vector<app::ShopItem>> shown;
};

// A chance of 0 gives no jester, and the tests use 99 for a level that should give one. The five
// default rewards match the five boxes, so by default each box has something in it.
app::PrizeInBoxLevel Level(int jesterChance, std::vector<app::ShopItem> items = {{ResourceType::Coin, 10},
                                                                                 {ResourceType::Coin, 20},
                                                                                 {ResourceType::Coin, 30},
                                                                                 {ResourceType::Coin, 40},
                                                                                 {ResourceType::Coin, 50}}) {
  return {std::move(items), jesterChance};
}

class PrizeInBoxPopupTest : public ui::UIKitFixture {
 protected:
  PrizeInBoxPopupTest() {
    // A fixed seed makes the random draws the same in each run. This matters for the levels with a
    // chance of 99, which are not certain to give a jester.
    core::Random::InitState(7);
    for (auto [entry, name] : {std::pair{&items.uiSfx.prizeInBoxEnterPopup, "click"},
                               std::pair{&items.uiSfx.prizeInBoxOpened, "click"},
                               std::pair{&items.uiSfx.jokerOpened, "click"},
                               std::pair{&items.uiSfx.prizeInBoxCoin, "click"},
                               std::pair{&items.uiSfx.prizeInBoxGrandPrize, "click"}})
      *entry = app::Sound(name, app::AudioOutputType::UISFX);  // the fixture's catalogue has "click" only
    // Both registrations must precede the factory bindings below, which read the templates out of
    // `prefabs`.
    ui::RegisterUIViewTemplates(prefabs);
    RegisterPrizeInBoxScreenTemplates(prefabs);
    // What each paid continue in a round costs: the first takes 50, so 500 coins become 450.
    config.jesterPenalties = {50, 100};
    // Indexed by the paid rounds already played: with one behind the player, the next costs 200.
    config.anotherRoundCost = {100, 200};
    config.grandPrize = {ResourceType::Coin, 1000};
    config.rechargeTime.Hour = 8;
    Stages({2, 2, 2});
    dda.SetPlayerPrefsManager(*prefs);
    auto& c = container;
    c.Bind<app::PrizeInBoxConfig>().FromInstance(config);
    c.Bind<server::DDADataManager>().FromInstance(dda);
    c.Bind<economy::ShopStateManager>().FromInstance(shop);
    c.Bind<ILiveEventScreens>().FromInstance(screens);
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<PrizeInBoxManager>().AsSingle();
    c.BindFactory<PrizeInBoxPopupController::Factory>().FromComponentInNewTemplate(prefabs.prizeInBoxPopup);
    c.BindFactory<ui::ResourceItemController::Factory>().FromComponentInNewTemplate(prefabs.resourceItem);
    // Comes after all the bindings, and the manager is resolved only after it.
    Initialize();
    manager = &c.Resolve<PrizeInBoxManager>();
    // The starting point of every test is a free round, no tutorial in the way and 500 coins. A
    // test about paying switches the free round off.
    Monetization().SetHasFreePrizeInBox(true);
    Monetization().SetHasJesterTutorialShown(true);
    prefs->ResourcesData->SetCoins(500);
  }
  ~PrizeInBoxPopupTest() override {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
  }
  // Stages of the given lengths, every level without a jester.
  void Stages(std::vector<int> lengths) {
    config.stages.clear();
    // Every stage is a list of equal levels: `{2, 2, 2}` gives three stages and six levels in all.
    for (int length : lengths) config.stages.push_back({std::vector<app::PrizeInBoxLevel>(length, Level(0))});
  }
  storage::MonetizationEventsData& Monetization() { return *prefs->MonetizationEventsData; }
  // Replaces `popup` with a new one, so pointers taken from the previous popup no longer describe
  // the current game. Config and stored data should be set before this call.
  PrizeInBoxPopupController& Open() {
    popup = container.Resolve<PrizeInBoxPopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  // Plays the round's start and waits for the boxes to stand ready.
  void Play() {
    popup->OnPlayClicked();
    // A failed ASSERT leaves only this helper, not the test that called it, so the first failure
    // reported is the one to read.
    ASSERT_TRUE(popup->IsStarted());
    ASSERT_TRUE(harness.RunUntil([&] { return popup->boxes[0]->_boxButton->gameObject().ActiveSelf(); }, 300));
  }
  // Opens a box and waits until the next level's boxes stand ready (or the round is won).
  void Pass(int box) {
    // Read before the box is opened, because `OpenBox` raises the level immediately.
    const int level = popup->GlobalLevel();
    popup->OpenBox(box);
    // The level must have gone up by one, so this helper is only for boxes that are not jesters.
    ASSERT_EQ(popup->GlobalLevel(), level + 1);
    // Waits for every box. On a level where a jester's box sits out, its button stays hidden and
    // this would run into the limit, so such a level is played with `OpenBox`.
    ASSERT_TRUE(harness.RunUntil(
        [&] {
          for (PrizeInBoxRewardBoxController* b : popup->boxes)
            if (!b->_boxButton->gameObject().ActiveSelf()) return false;
          return true;
        },
        600));
  }
  std::string Skin(int box) { return popup->boxes[static_cast<std::size_t>(box)]->skeleton->GetSkeleton().Skin(); }

  app::PrizeInBoxConfig config;
  server::DDADataManager dda;
  RecordingShop shop;
  Screens screens;
  PrizeInBoxManager* manager = nullptr;
  PrizeInBoxPopupController* popup = nullptr;
};

TEST_F(PrizeInBoxPopupTest, AFreeRoundCostsNothingAndIsUsedUp) {
  Open();
  EXPECT_TRUE(popup->playFreeText->ActiveSelf());
  Play();
  EXPECT_EQ(prefs->ResourcesData->Coins(), 500);
  // A free round is not counted, so it does not make the next paid round dearer.
  EXPECT_EQ(Monetization().PrizeInBoxPlayAmount(), 0);
  EXPECT_FALSE(Monetization().HasFreePrizeInBox());
  EXPECT_TRUE(popup->claimButton->gameObject().ActiveSelf());
  EXPECT_FALSE(popup->playButton->gameObject().ActiveSelf());
}

TEST_F(PrizeInBoxPopupTest, APaidRoundTakesTheNextRoundsPriceAndWithoutTheCoinsOpensTheShop) {
  Monetization().SetHasFreePrizeInBox(false);
  // The last free round is set to now. With a recharge time of 8 hours, no new free round can be
  // due while the test runs.
  Monetization().SetLastFreePrizeInBoxLocalTime(ToBinaryDate(core::Clock::Current().UtcNow()));
  Monetization().SetPrizeInBoxPlayAmount(1);
  // Enough for the first price of 100 but not for the second of 200, so a popup that took the
  // wrong price would start here.
  prefs->ResourcesData->SetCoins(150);
  Open();
  EXPECT_TRUE(popup->playNotFreeText->ActiveSelf());
  popup->OnPlayClicked();
  EXPECT_FALSE(popup->IsStarted()) << "200 coins are needed";
  ASSERT_EQ(shop.opened.size(), 1u);
  EXPECT_EQ(shop.opened.front(), economy::ShopOpenSource::PrizeInBox);
  prefs->ResourcesData->SetCoins(250);
  popup->OnPlayClicked();
  EXPECT_TRUE(popup->IsStarted());
  // 250 coins less the price of 200. The refused attempt before it took nothing.
  EXPECT_EQ(prefs->ResourcesData->Coins(), 50);
  EXPECT_EQ(Monetization().PrizeInBoxPlayAmount(), 2);
}

TEST_F(PrizeInBoxPopupTest, TheLastLevelOfAStageStartsTheNextAtLevelZeroWithItsSkinAndText) {
  Open();
  Play();
  EXPECT_EQ(Skin(0), "Level 1");
  Pass(0);
  EXPECT_EQ(popup->CurrentStage(), 0);
  EXPECT_EQ(popup->CurrentLevel(), 1);
  // Opened without `Pass`, which would wait until the next boxes stand ready; the text for the new
  // stage is looked for on the way there.
  popup->OpenBox(1);
  EXPECT_EQ(popup->CurrentStage(), 1);
  EXPECT_EQ(popup->CurrentLevel(), 0);
  EXPECT_TRUE(popup->IsNewStage());
  ASSERT_TRUE(harness.RunUntil([&] { return popup->nextStageText->ActiveSelf(); }, 600));
  for (int box = 0; box < static_cast<int>(popup->boxes.size()); ++box) EXPECT_EQ(Skin(box), "Level 2") << box;
}

TEST_F(PrizeInBoxPopupTest, TheSkinFollowsTheStageUpToTheFifthAndStaysThere) {
  // With one level to a stage, each opened box moves to a new stage. Seven stages leave a next one
  // after all six passes.
  Stages({1, 1, 1, 1, 1, 1, 1});
  Open();
  Play();
  // Entry n is the skin after pass n, when the stage index is n + 1. Stage 3 has "Level 4", stage
  // 4 has "Level 5", and stages 5 and 6 keep "Level 5".
  const char* expected[] = {"Level 2", "Level 3", "Level 4", "Level 5", "Level 5", "Level 5"};
  for (int pass = 0; pass < 6; ++pass) {
    SCOPED_TRACE(pass);
    Pass(pass % 5);
    EXPECT_EQ(popup->CurrentStage(), pass + 1);
    EXPECT_EQ(Skin(2), expected[pass]);
  }
}

TEST_F(PrizeInBoxPopupTest, AJesterGreysTheRowUntilAPaidContinueAndItsBoxSitsOutTheLevel) {
  // The first level has no jester, so one reward is in the row before the jester comes. That gives
  // one filled and one empty slot to compare.
  config.stages = {{{Level(0), Level(99), Level(99)}}};
  Open();
  Play();
  Pass(0);
  ASSERT_EQ(popup->Collected().size(), 1u);
  popup->OpenBox(2);
  ASSERT_TRUE(popup->IsJester());
  EXPECT_TRUE(manager->IsJester);
  EXPECT_EQ(popup->GlobalLevel(), 1) << "a jester does not climb";
  ASSERT_TRUE(harness.RunUntil([&] { return popup->blackMask->ActiveSelf(); }, 300));
  EXPECT_TRUE(popup->rewardContainer[0]->cross->gameObject().ActiveSelf()) << "the filled slot is crossed";
  EXPECT_FALSE(popup->rewardContainer[1]->cross->gameObject().ActiveSelf()) << "an empty slot is not";
  EXPECT_TRUE(popup->jesterText->ActiveSelf());
  EXPECT_FALSE(popup->claimButton->gameObject().ActiveSelf());
  harness.RunFor(1.0);

  // The continue costs the first entry of `jesterPenalties`: 500 - 50 = 450.
  popup->OnContinueClicked();
  EXPECT_EQ(prefs->ResourcesData->Coins(), 450) << "the first penalty";
  EXPECT_FALSE(popup->IsJester());
  EXPECT_FALSE(popup->blackMask->ActiveSelf());
  EXPECT_FALSE(popup->rewardContainer[0]->cross->gameObject().ActiveSelf());
  EXPECT_TRUE(popup->boxes[2]->disabled);
  ASSERT_TRUE(harness.RunUntil([&] { return popup->boxes[0]->_boxButton->gameObject().ActiveSelf(); }, 600));
  EXPECT_FALSE(popup->boxes[2]->_boxButton->gameObject().ActiveSelf());
  // The call goes straight to the popup, past the hidden button, so the popup itself has to refuse
  // the box.
  popup->OpenBox(2);
  EXPECT_EQ(popup->GlobalLevel(), 1) << "the jester's box takes no part";
  // Right after a jester the next box is never one, however likely.
  popup->OpenBox(3);
  // The level is the same one with a chance of 99, so only the rule about the previous jester can
  // prevent another here.
  EXPECT_FALSE(popup->IsJester());
  EXPECT_EQ(popup->GlobalLevel(), 2);
  EXPECT_EQ(popup->AvoidedJesterBox(), -1) << "no avoided jester right after one";
}

TEST_F(PrizeInBoxPopupTest, TheFirstBoxNeverShowsAnAvoidedJesterALaterOneShowsItOnOneOfTheFirstThreeOthers) {
  Open();
  Play();
  // The first box of the round, and -1 means that no box shows an avoided jester.
  popup->OpenBox(4);
  EXPECT_EQ(popup->AvoidedJesterBox(), -1);
  ASSERT_TRUE(harness.RunUntil([&] { return popup->boxes[0]->_boxButton->gameObject().ActiveSelf(); }, 600));
  popup->OpenBox(1);
  const int avoided = popup->AvoidedJesterBox();
  // With box 1 opened the others are 0, 2, 3 and 4, and the first three of them are allowed. Which
  // one it is depends on the random draw, so all three are accepted, and box 4 never is.
  ASSERT_TRUE(avoided == 0 || avoided == 2 || avoided == 3) << avoided;
  EXPECT_EQ(popup->boxes[static_cast<std::size_t>(avoided)]->skeleton->CurrentAnimationName(), "opening_jester_no_resize");
}

TEST_F(PrizeInBoxPopupTest, ALevelWithFewerRewardsThanBoxesLeavesTheExtraBoxesEmpty) {
  config.stages = {{{Level(0, {{ResourceType::Coin, 10}, {ResourceType::Coin, 20}})}}};
  Open();
  Play();
  popup->OpenBox(0);
  int filled = 0;
  // Adds one for each box that holds a reward, opened or not. Only the number is checked, since
  // which boxes receive the two rewards is left open.
  for (PrizeInBoxRewardBoxController* box : popup->boxes) filled += box->reward != nullptr;
  EXPECT_EQ(filled, 2);
}

TEST_F(PrizeInBoxPopupTest, ClaimingGrantsTheRowSummedByTypeAndLeavingOnAJesterGrantsNothing) {
  // Three levels to collect from, then one that is almost sure to give a jester. The first half of
  // the test stops before it and the second half runs into it.
  config.stages = {{{Level(0), Level(0), Level(0), Level(99)}}};
  Open();
  Play();
  for (int box : {0, 1, 2}) Pass(box);
  ASSERT_EQ(popup->Collected().size(), 1u);
  // Taken from the popup and not written as a number, so the test does not depend on which reward
  // lay in which box.
  const int collected = popup->Collected().front().Count;
  // A claim in the middle of a round asks first: it opens the leaving popup and hides the game,
  // and nothing is granted until "leave" is pressed.
  popup->OnClaimClicked();
  ASSERT_TRUE(popup->leavingPopup->gameObject().ActiveSelf());
  EXPECT_FALSE(popup->popupPanel->ActiveSelf());
  harness.RunFrames(1);
  popup->leavingPopup->stayButton->onClick.Invoke();
  EXPECT_TRUE(popup->popupPanel->ActiveSelf()) << "stay goes back to the game";
  harness.RunFor(0.6);  // past the buttons' re-press guard
  popup->OnClaimClicked();
  harness.RunFrames(1);
  popup->leavingPopup->leaveButton->onClick.Invoke();
  ASSERT_EQ(screens.shown.size(), 1u);
  ASSERT_EQ(screens.shown.front().size(), 1u) << "the three coin rewards are one line";
  EXPECT_EQ(screens.shown.front().front().Count, collected);
  EXPECT_EQ(prefs->ResourcesData->Coins(), 500 + collected);
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing());

  // The closing popup is removed at once, so the second round starts with a new one and no
  // leftovers.
  harness.Engine().DestroyImmediate(popup->gameObject());
  Open();
  Play();
  for (int box : {0, 1, 2}) Pass(box);
  popup->OpenBox(3);
  ASSERT_TRUE(popup->IsJester());
  popup->OnCloseClicked();
  harness.RunFrames(1);
  popup->leavingPopup->leaveButton->onClick.Invoke();
  // The list still holds the entry from the first round, so a size of 1 means that this round
  // added none.
  EXPECT_EQ(screens.shown.size(), 1u) << "walking away on a jester forfeits the row";
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing()) << "and still closes the popup";
}

TEST_F(PrizeInBoxPopupTest, LeavingWithNothingCollectedClosesThePopup) {
  Open();
  Play();
  popup->OnCloseClicked();
  harness.RunFrames(1);
  popup->leavingPopup->leaveButton->onClick.Invoke();
  // An empty row does not reach the rewards screen at all, so closing must not depend on its
  // callback.
  EXPECT_TRUE(screens.shown.empty());
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing());
}

TEST_F(PrizeInBoxPopupTest, TheThirtiethBoxWinsTheGrandPrizeWhichGetsACoinLineWhenNoneWasCollected) {
  // Thirty levels of hearts only: no coins in the row.
  config.stages = {{std::vector<app::PrizeInBoxLevel>(30, Level(0, std::vector<app::ShopItem>(5, {ResourceType::Life, 1})))}};
  Open();
  Play();
  // 29 passes bring the level counter from 0 to 29. The thirtieth box is opened directly because
  // no further boxes appear after it to wait for.
  for (int level = 0; level < 29; ++level) Pass(level % 5);
  popup->OpenBox(0);
  EXPECT_TRUE(popup->IsWon());
  ASSERT_TRUE(harness.RunUntil([&] { return popup->grandPrizeWonRaysCenter->ActiveSelf(); }, 300));
  // After a win the claim goes straight to the rewards, without the question that a claim during
  // the round brings up.
  popup->OnClaimClicked();
  ASSERT_EQ(screens.shown.size(), 1u);
  const std::vector<app::ShopItem>& granted = screens.shown.front();
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0].ResourceType, ResourceType::Life);
  EXPECT_EQ(granted[1].ResourceType, ResourceType::Coin);
  // The row held only hearts, so the grand prize of 1000 coins is added as a second line after
  // them.
  EXPECT_EQ(granted[1].Count, 1000);
}

}  // namespace
}  // namespace tilvane::live_events
