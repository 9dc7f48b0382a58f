// The pass popup from its real template: opening plays the collected points into the bar step by step under
// the blocker and moves the lock on, closing hands the popup's progress to the map button; a golden ticket
// bought while it is open replays the lock, and the event leaving its active phase closes it. The track's
// scroll positions, checkpoints, preview pictures and card hints; the step cards' states and claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../season_pass/PassRig.h"
#include "app/config/ShopPackage.h"
#include "app/config/UIPrefabs.h"
#include "app/services/Utils.h"
#include "economy/screens/IOfferShineTiming.h"
#include "economy/screens/ShopShineEffect.h"
#include "live_events/screens/BaseSeasonPassFinalChestController.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/BaseSeasonPassStepCardController.h"
#include "live_events/season_pass/IPassPopupHost.h"
#include "live_events/screens/LockAnimationController.h"
#include "live_events/screens/PassScreenTemplates.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/screens/UIPlacementSeasonPassOfferCardController.h"
#include "ui/UIPlacementElement.h"
#include "economy/screens/DiscountBadgeController.h"
#include "live_events/screens/SeasonPassProgressbarController.h"
#include "live_events/screens/SeasonPassTrackViews.h"
#include "live_events/season_pass/IPassAnalytics.h"
#include "live_events/season_pass/IPassMap.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "live_events/screens/BaseSeasonPassReadyRewardsPopupController.h"
#include "live_events/screens/SeasonPassMiniPopupController.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using app::ResourceType;
using app::RewardType;
using Card = SeasonPassStepCardState;

// Runs the progress callback straight away, so a popup under test goes directly to playing its
// points with no tutorial in between. The other two calls are only noted down for a test to read
// back.
struct RecordingHost final : IPassPopupHost {
  void HandleProgressOrTutorial(BaseSeasonPassPopupController&, std::function<void()> progress) override {
    progress();
  }
  void ShowSeasonPassPopup(bool next) override { shown.push_back(next); }
  // A preview without a task is stored as -1, so the list still gets one entry per call. The
  // finish callback may be empty and is checked first; when set it runs before this returns.
  void PreviewMapRewards(const std::vector<int>&, const app::LocalizationEntry&, std::optional<int> task, float,
                         std::function<void()> onFinish) override {
    previews.push_back(task.value_or(-1));
    if (onFinish) onFinish();
  }
  std::vector<bool> shown;
  std::vector<int> previews;
};

// Keeps step claims only; ticket purchases and final chest claims are accepted and dropped. Tests
// read the number of entries to prove that a card was claimed once.
struct RecordingAnalytics final : IPassAnalytics {
  void OnPurchaseGoldenTicket(LiveEventType, const std::string&) override {}
  void OnClaimReward(LiveEventType, bool golden, const app::RewardContent& content, int scenario) override {
    claims.push_back({golden, content.rewardType, scenario});
  }
  void OnClaimFinalChestReward(LiveEventType, const std::vector<app::ShopItem>&) override {}
  struct Claim {
    bool golden;
    RewardType type;
    int scenario;
  };
  std::vector<Claim> claims;
};

// The map as the pass sees it: tasks are played at once; the rewards canvas waits for the player.
struct RecordingMap final : IPassMap {
  bool IsMapInDefaultState() const override { return true; }
  void QueueFinishPopup(LiveEventType) override {}
  // The task is recorded before the callback runs, so a callback that asks IsTaskDone already gets
  // true.
  void DoSeasonPassTask(int task, std::function<void()> onComplete) override {
    done.push_back(task);
    if (onComplete) onComplete();
  }
  bool IsTaskDone(int task) const override { return std::find(done.begin(), done.end(), task) != done.end(); }
  void MarkSeasonPassTaskDone(int task) override { done.push_back(task); }
  // No task has a model here, so callers get null for whatever number they ask.
  const IPassTaskModel* GetSeasonPassTaskModel(int) override { return nullptr; }
  void PreviewTasks(const std::vector<const IPassTaskModel*>&, const std::string&, int,
                    std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
  // With holdRewards off, the canvas counts as closed before this returns. With it on, the
  // callback is parked in pendingClose until CloseRewards, which lets a test look at the state in
  // between. A second call while one is parked replaces the first callback.
  void ShowRewards(const std::vector<app::ShopItem>&, std::function<void()> onClose) override {
    ++rewardsShown;
    if (holdRewards) {
      pendingClose = std::move(onClose);
    } else if (onClose) {
      onClose();
    }
  }
  // The callback is moved out and the field emptied before it runs. A second CloseRewards
  // therefore does nothing, and a callback that shows rewards again can park a new one without
  // having it wiped afterwards.
  void CloseRewards() {
    if (auto close = std::exchange(pendingClose, nullptr)) close();
  }
  std::vector<int> done;
  bool holdRewards = false;
  std::function<void()> pendingClose;
  int rewardsShown = 0;
};

// The shine groups the track hands on, by popup.
struct RecordingShines final : economy::IOfferShineTiming {
  // Each call overwrites the last, so a test sees the most recent grouping. The parameter hides
  // the field of the same name, hence the explicit this.
  void SetupShineTimings(engine::GameObject& popup, const std::vector<std::vector<economy::ShopShineEffect*>>& groups) override {
    on = &popup;
    this->groups = groups;
  }
  engine::GameObject* on = nullptr;
  std::vector<std::vector<economy::ShopShineEffect*>> groups;
};

// Counts the reschedules of the local notifications.
struct CountingSeasonPass final : SeasonPassManager {
  // Replaces the real scheduling with a counter. Tests compare it with a value taken just before
  // the action, because setup may already have raised it.
  void ScheduleNotificationsNow() override { ++reschedules; }
  int reschedules = 0;
};

// Leaves rewardType at its default; Reward further down sets the type as well.
app::RewardContent Coins(int amount) {
  app::RewardContent reward;
  reward.resourceType = ResourceType::Coin;
  reward.amount = amount;
  return reward;
}

// Shared setup for the pass tests. The order is UseTrack, then the saved progress through Data,
// then Open, because the popup starts from whatever progress is stored when it is made.
class PassPopupTest : public ui::UIKitFixture {
 protected:
  // The templates have to be registered before Open, which reads seasonPassPopup and
  // seasonPassCheckpoint out of prefabs when it binds the factories.
  PassPopupTest() {
    items.uiSfx.reward = app::Sound("click", app::AudioOutputType::UISFX);
    RegisterPassScreenTemplates(prefabs);
  }
  // Popups go first, while the pass, the rig and the recorders they were injected with are still
  // alive. DestroyImmediate is used because no further frame will run to carry out a delayed
  // destroy. The rig is dropped next, ahead of the remaining members.
  ~PassPopupTest() override {
    harness.Engine().DestroyPending();
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupUIController>(true))
      harness.Engine().DestroyImmediate(popup->gameObject());
    rig.reset();
  }

  // A track of `steps`, every step paying coins on both tracks (or the rewards given).
  void UseTrack(std::vector<int> steps, std::vector<app::StepReward> rewards = {}) {
    // Fills in one reward per step when none were given, so a track of {10, 20, 30} gets three.
    // This has to come before steps is moved into the config below, as the loop reads its size.
    if (rewards.empty())
      for (std::size_t i = 0; i < steps.size(); ++i) rewards.push_back({Coins(10), {Coins(50)}});
    // One step list and one reward list make a single pack, number 0. A caller's own rewards
    // should be as long as the steps, since nothing here evens them out.
    rig->config.listOfStepLists = {{app::StepProgressionType::LevelCompletion, std::move(steps)}};
    rig->config.listOfRewardLists = {{std::move(rewards)}};
    // A scenario reward refers to these entries by position, counted from 0: scenarioNumber 1
    // means the second entry, whose task is 102. CardStatesFollowTheStepTheTicketAndTheClaims
    // depends on that order.
    rig->config.scenarioDetails = {{101, {}}, {102, {}}, {103, {}}, {104, {}}};
    // The life limit card and the purchase popup both print this number, so their tests expect
    // "8".
    rig->config.seasonPassMaxLifeLimit = 8;
    // The map is bound before Start so that it can already be resolved while the pass starts up,
    // and is attached to the manager afterwards. Both routes lead to the same recorder.
    rig->container.Bind<IPassMap>().FromInstance(map);
    EXPECT_TRUE(rig->Start());
    pass.AttachMap(&map);
  }

  // Creates a popup and runs one frame, so callers see it just after opening, with its animations
  // still under way. Bindings and Initialize happen on the first call only; a later call makes
  // another popup from the same container.
  SeasonPassPopupController& Open() {
    if (!bound) {
      bound = true;
      container.Bind<SeasonPassManager>().FromInstance(pass);
      container.Bind<IPassPopupHost>().FromInstance(host);
      container.Bind<IPassAnalytics>().FromInstance(analytics);
      container.Bind<economy::IOfferShineTiming>().FromInstance(shines);
      // Step cards take their template as the first argument of Create, so one factory can build
      // cards from different templates. The checkpoint and popup factories below are tied to one
      // template each.
      container.BindFactory<BaseSeasonPassStepCardController::Factory>().FromComponentInNewTemplateAtFirstArgument();
      container.BindFactory<BaseSeasonPassCheckpointController::Factory>()
          .WithId(BaseSeasonPassPopupController::SeasonPassCheckpointId)
          .FromComponentInNewTemplate(prefabs.seasonPassCheckpoint);
      container.BindFactory<SeasonPassPopupController::Factory>().FromComponentInNewTemplate(prefabs.seasonPassPopup);
      Initialize();
    }
    SeasonPassPopupController* popup = container.Resolve<SeasonPassPopupController::Factory>().Create();
    harness.Frame();
    return *popup;
  }
  // The live record the pass works on, not a snapshot: tests write progress through it and read
  // the results back from it.
  storage::SeasonPassBaseData& Data() { return rig->Data(); }

  // Has to be declared before rig, whose initializer takes it by reference; members are built in
  // the order they are declared.
  CountingSeasonPass pass;
  std::unique_ptr<testing::PassRig<SeasonPassManager>> rig =
      std::make_unique<testing::PassRig<SeasonPassManager>>(pass, std::vector{app::CoreLevelContext::Main}, prefs.get());
  RecordingHost host;
  RecordingAnalytics analytics;
  RecordingMap map;
  RecordingShines shines;
  // Set once the container has been bound and initialized. Open, MakePopup and the tests with
  // bindings of their own share it, so whichever runs first in a test decides which bindings
  // exist.
  bool bound = false;
};

// The steps end at 10, 30 and 60 points. Of the 35 collected, 10 were already shown, which fills
// step 0. The remaining 25 are played in: 20 complete step 1 and 5 are left over in step 2, out of
// its 30. The lock's sibling index is the step plus one, so it goes from 1 to 3.
TEST_F(PassPopupTest, OpeningPlaysThePointsIntoTheBarStepByStepAndClosingHandsThemToTheButton) {
  UseTrack({10, 20, 30});
  Data().SetSeasonPassCollectedItems(35);
  Data().SetSeasonPassLastSubmittedCollectedItems(10);
  auto& popup = Open();
  auto& items = *popup.itemsController;
  auto& bar = *popup.seasonPassProgressbarController;
  ASSERT_EQ(items.GoldenCards().size(), 3u);
  EXPECT_TRUE(popup.IsBlocked()) << "step 0 is full at once: the lock moves on under the blocker";
  EXPECT_EQ(items.LockIndex(), 1) << "right after step 0's golden card";

  std::vector<int> stepsSeen;
  int unblockedWhileMoving = 0;
  // The cap makes a blocker that never lifts fail the check below instead of hanging the run.
  for (int frame = 0; frame < 600 && popup.IsBlocked(); ++frame) {
    harness.Frame();
    // Notes the step only when it changes, so the list shows the order of steps and would reveal a
    // skipped one.
    if (stepsSeen.empty() || stepsSeen.back() != Data().SeasonPassStep()) stepsSeen.push_back(Data().SeasonPassStep());
    // Catches the blocker lifting on a frame where points are still missing from the submitted
    // count. The loop ends on that same frame, so the counter reaches 1 at most.
    if (!popup.IsBlocked() && Data().SeasonPassLastSubmittedCollectedItems() != 35) ++unblockedWhileMoving;
  }
  EXPECT_FALSE(popup.IsBlocked()) << "off once every point is in";
  EXPECT_EQ(unblockedWhileMoving, 0);
  EXPECT_EQ(stepsSeen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Data().SeasonPassStep(), 2);
  EXPECT_EQ(Data().SeasonPassLastSubmittedCollectedItems(), 35);
  EXPECT_EQ(bar.CollectedItemsInCurrentStep(), 5);
  EXPECT_EQ(bar.TotalItemsInCurrentStep(), 30);
  // The label counts from 1 while the stored step counts from 0, so step 2 reads "3".
  EXPECT_EQ(bar.stepText->GetText(), "3");
  EXPECT_EQ(items.LockIndex(), 3) << "after step 2's card";

  // The HUD values are stored apart from the popup's own progress, and OnClose has to bring both
  // the points and the step across.
  popup.OnClose();
  EXPECT_EQ(Data().SeasonPassLastSubmittedHUDCollectedItems(), 35);
  EXPECT_EQ(Data().SeasonPassStepHud(), 2);
}

// Step 1 is the last of two and 10 + 20 = 30 points are in and already shown, so there is nothing
// to play. The step must stay at 1 and not run past the track, opening has to set the
// all-collected flag itself, and a lock index of -1 means the lock is no longer on the track.
TEST_F(PassPopupTest, OpeningAfterTheLastStepOnlyTakesTheLockAway) {
  UseTrack({10, 20});
  Data().SetSeasonPassStep(1);
  Data().SetSeasonPassCollectedItems(30);
  Data().SetSeasonPassLastSubmittedCollectedItems(30);
  auto& popup = Open();
  harness.RunFrames(60);
  EXPECT_EQ(Data().SeasonPassStep(), 1);
  EXPECT_TRUE(Data().IsAllSeasonPassItemsCollected());
  EXPECT_EQ(popup.itemsController->LockIndex(), -1);
  EXPECT_FALSE(popup.IsBlocked());
}

// 31 points are the 30 of steps 0 and 1 plus one in step 2. The submitted count is the same, so no
// points are played and the lock movement seen later comes from the purchase alone.
TEST_F(PassPopupTest, AGoldenTicketBoughtWhileOpenReplaysTheLockAndTheEventsEndClosesThePopup) {
  UseTrack({10, 20, 30});
  Data().SetSeasonPassStep(2);
  Data().SetSeasonPassCollectedItems(31);
  Data().SetSeasonPassLastSubmittedCollectedItems(31);
  auto& popup = Open();
  harness.RunFrames(60);
  auto& items = *popup.itemsController;
  ASSERT_FALSE(popup.IsBlocked());
  EXPECT_EQ(items.GoldenCards()[0]->GetCardState(), Card::Locked) << "a passed golden card without the ticket";

  app::ShopPackage ticket;
  ticket.UniqueId = "ticket";
  pass.OnPurchaseGoldenTicket(ticket);
  // The lock ends at the index where it began, so the end state cannot show that anything was
  // replayed. The lowest alpha over the 60 frames can.
  float lowest = 1.0f;
  for (int frame = 0; frame < 60; ++frame) {
    harness.Frame();
    lowest = std::min(lowest, items.lockContainer->alpha);
  }
  EXPECT_LT(lowest, 0.5f) << "the lock faded out and back";
  EXPECT_EQ(items.LockIndex(), 3) << "at the current step again";
  // Step 2's card counts as well, though only 1 of its 30 points is in: with the ticket, reaching
  // a step is enough and filling it is not needed.
  for (auto* card : items.GoldenCards()) EXPECT_EQ(card->GetCardState(), Card::ReadyToClaim);
  for (auto* card : items.GoldenCards()) EXPECT_FALSE(card->lockIcon->ActiveSelf());

  auto* ui = popup.GetPopupUIController();
  ASSERT_NE(ui, nullptr);
  harness.RunFrames(60);
  // Both phase flags are set before the change is announced, so listeners already read the new
  // phase when they are called.
  pass.liveEventClientData.isActive = false;
  pass.liveEventClientData.isPostActive = true;
  pass.InvokeOnActivationStateChange();
  EXPECT_TRUE(ui->IsClosing()) << "no longer active";
}

TEST_F(PassPopupTest, TheTrackScrollsCheckpointsShowTheirStepAndPreviewsPickTheirPicture) {
  struct Scroll {
    int card, count;
    float position;
  };
  // The first card gives 0 and the last of ten gives 1. In between the position is not simply card
  // divided by count: card 5 gives 0.5 but card 6 gives 0.7.
  for (auto [card, count, position] : {Scroll{6, 10, 0.7f}, Scroll{5, 10, 0.5f}, Scroll{0, 10, 0.0f}, Scroll{9, 10, 1.0f}})
    EXPECT_FLOAT_EQ(SeasonPassPopupItemsController::ScrollPositionOf(card, count), position) << "card " << card;
  struct Picture {
    int step, index;
  };
  // Steps 1, 9 and 18 have pictures of their own, while 4 and 0 both land on index 3.
  for (auto [step, index] : {Picture{1, 0}, Picture{9, 1}, Picture{18, 2}, Picture{4, 3}, Picture{0, 3}})
    EXPECT_EQ(SeasonPassPopupItemsPreviewController::GetIndexByStep(step), index) << "step " << step;

  UseTrack(std::vector<int>(10, 10));
  auto& popup = Open();
  harness.RunFrames(5);
  auto& items = *popup.itemsController;
  // One checkpoint per step. The first shows a star in place of a number; the fourth, at index 3,
  // shows "3", which is the number of steps before it.
  ASSERT_EQ(items.CheckPoints().size(), 10u);
  BaseSeasonPassCheckpointController& first = *items.CheckPoints()[0];
  BaseSeasonPassCheckpointController& fourth = *items.CheckPoints()[3];
  EXPECT_TRUE(first.star->ActiveSelf());
  EXPECT_FALSE(first.text->gameObject().ActiveSelf());
  EXPECT_FALSE(fourth.star->ActiveSelf());
  EXPECT_EQ(fourth.text->GetText(), "3");
  EXPECT_FALSE(fourth.collectedState->ActiveSelf());
  // The mark appears once the step passed in reaches the checkpoint's own index: 2 leaves the
  // fourth one unmarked and 3 marks it. After that it stays, even when a lower step is passed.
  fourth.SetCollectedState(2);
  EXPECT_FALSE(fourth.collectedState->ActiveSelf());
  fourth.SetCollectedState(3);
  EXPECT_TRUE(fourth.collectedState->ActiveSelf());
  fourth.SetCollectedState(0);
  EXPECT_TRUE(fourth.collectedState->ActiveSelf()) << "never hidden again";

  // Passing step 0 moves the lock from sibling index 1 to 2.
  EXPECT_EQ(items.LockIndex(), 1);
  // Ten points fill step 0 exactly. Changing the stored count is not relied on to move the bar, so
  // CheckProgress is called by hand, and the frames after it let the bar and the lock finish.
  Data().SetSeasonPassCollectedItems(10);
  popup.seasonPassProgressbarController->CheckProgress();
  harness.RunFrames(120);
  EXPECT_EQ(Data().SeasonPassStep(), 1);
  EXPECT_EQ(items.LockIndex(), 2);

  auto* preview = popup.seasonPassPreviewController;
  preview->ShowItemPreview(18);
  EXPECT_EQ(preview->ShownIndex(), 2);

  // One card hint open at a time.
  auto& a = *items.GetItem(5, false)->hintController;
  // The flag picks the row: false for the free card, true for the golden one. Taking one of each
  // shows that the single open hint is shared across both rows.
  auto& b = *items.GetItem(6, true)->hintController;
  a.ShowHint(SeasonPassCardHintType::Locked);
  EXPECT_EQ(a.CurrentHintType(), SeasonPassCardHintType::Locked);
  b.ShowHint(SeasonPassCardHintType::TicketNeeded);
  // Gives the first hint time to close after the second one opens.
  harness.RunFrames(30);
  EXPECT_EQ(a.CurrentHintType(), SeasonPassCardHintType::None);
  EXPECT_EQ(b.CurrentHintType(), SeasonPassCardHintType::TicketNeeded);
  // None is what CurrentHintType reports when no hint is open; it is not a hint that can be shown,
  // so asking for it throws.
  EXPECT_THROW(b.ShowHint(SeasonPassCardHintType::None), std::out_of_range);
  EXPECT_EQ(items.GetItem(42, false), items.GetItem(0, false)) << "out of range gives the row's first card";
}

TEST_F(PassPopupTest, CardStatesFollowTheStepTheTicketAndTheClaims) {
  std::vector<app::StepReward> rewards(10, {Coins(10), {Coins(50)}});
  app::RewardContent scenario;
  scenario.rewardType = RewardType::Scenario;
  scenario.scenarioNumber = 1;
  // Only the free reward of the last step becomes a scenario; its golden reward stays 50 coins.
  rewards[9].normalReward = scenario;
  UseTrack(std::vector<int>(10, 10), rewards);
  Data().SetSeasonPassStep(3);
  auto& popup = Open();
  harness.RunFrames(5);
  auto& items = *popup.itemsController;

  struct Row {
    int step;
    bool golden;
    Card state;
  };
  // At step 3 the free cards up to and including 3 are ready and card 4 is locked. Golden card 2
  // lies behind the current step but stays locked, as the ticket has not been bought.
  for (auto [step, golden, state] : {Row{3, false, Card::ReadyToClaim}, Row{2, false, Card::ReadyToClaim},
                                     Row{4, false, Card::Locked}, Row{2, true, Card::Locked}})
    EXPECT_EQ(items.GetItem(step, golden)->GetCardState(), state) << "step " << step << (golden ? " golden" : " free");

  // A locked free card says so; a golden one without the ticket asks for it and shakes its lock.
  auto& locked = *items.GetItem(4, false);
  locked.OnButtonClicked();
  EXPECT_EQ(locked.hintController->CurrentHintType(), SeasonPassCardHintType::Locked);
  auto& golden = *items.GetItem(2, true);
  golden.OnButtonClicked();
  EXPECT_EQ(golden.hintController->CurrentHintType(), SeasonPassCardHintType::TicketNeeded);
  EXPECT_EQ(golden.seasonPassLockAnimationController->PlayCount(), 1);

  // A claim waits for the rewards, then records the step once.
  auto& free = *items.GetItem(3, false);
  // Taken before the click so that only reschedules caused by the claim are counted.
  const int reschedules = pass.reschedules;
  // The click raises the blocker at once, but the claim is checked only after the frames below
  // have let the reward play out.
  free.OnButtonClicked();
  EXPECT_TRUE(popup.IsBlocked());
  harness.RunFrames(60);
  EXPECT_FALSE(popup.IsBlocked());
  EXPECT_EQ(Data().SeasonPassClaimedNormalRewards(), (std::vector<int>{3}));
  EXPECT_EQ(Data().SeasonPassTotalClaimedNormalRewards(), (std::vector<int>{3}));
  EXPECT_EQ(pass.reschedules, reschedules + 1);
  EXPECT_EQ(free.GetCardState(), Card::Claimed);
  EXPECT_TRUE(free.checkmark->ActiveSelf());
  EXPECT_FLOAT_EQ(free.contentCanvas->alpha, 0.5f);
  // Refreshing the cards goes over the claimed one again. That must neither record it a second
  // time nor reschedule the notifications.
  items.UpdateItemsState();
  EXPECT_EQ(pass.reschedules, reschedules + 1) << "a claimed card is recorded once";
  // Clicking a claimed card brings up the Collected hint and no new claim, so the analytics list
  // still holds one entry. Its scenario is -1 because the reward was coins.
  free.OnButtonClicked();
  EXPECT_EQ(free.hintController->CurrentHintType(), SeasonPassCardHintType::Collected);
  ASSERT_EQ(analytics.claims.size(), 1u);
  EXPECT_EQ(analytics.claims[0].scenario, -1);

  // The scenario card at step 9 is claimed once entry 1's task is done.
  EXPECT_NE(items.GetItem(9, false)->GetCardState(), Card::Claimed);
  // Marks task 102 done behind the card's back. That alone leaves the card locked, since the pass
  // is at step 3 and the card belongs to step 9.
  map.done.push_back(102);
  EXPECT_EQ(items.GetItem(9, false)->GetCardState(), Card::Locked) << "claimed needs the step reached too";
  // No frame or refresh follows, so the new state shows that GetCardState works from the stored
  // data when asked and does not return a remembered value.
  Data().SetSeasonPassStep(9);
  EXPECT_EQ(items.GetItem(9, false)->GetCardState(), Card::Claimed);
}

TEST_F(PassPopupTest, ALifeLimitCardClaimsTheMomentTheTicketIsBought) {
  std::vector<app::StepReward> rewards(3, {Coins(10), {Coins(50)}});
  // Changes only the type and keeps the amount of 50. The card must show the configured life limit
  // of 8 and not that amount.
  rewards[1].goldenRewards[0].rewardType = RewardType::LifeLimitIncrease;
  UseTrack({10, 10, 10}, rewards);
  Data().SetSeasonPassStep(2);
  auto& popup = Open();
  harness.RunFrames(5);
  auto& perk = *popup.itemsController->GetItem(1, true);
  EXPECT_TRUE(perk.lifeLimit->ActiveSelf());
  EXPECT_EQ(perk.lifeLimitText->GetText(), "8");
  EXPECT_EQ(perk.GetCardState(), Card::Locked);
  app::ShopPackage ticket;
  ticket.UniqueId = "ticket";
  // No click and no frame come after the purchase, so the claim has to happen inside this call.
  // The pass is at step 2, which puts the card at step 1 behind it. The golden coin cards are not
  // claimed along with it, so the list holds step 1 only.
  pass.OnPurchaseGoldenTicket(ticket);
  EXPECT_TRUE(Data().IsSeasonPassLifeLimitIncreased());
  EXPECT_EQ(perk.GetCardState(), Card::Claimed);
  EXPECT_EQ(Data().SeasonPassTotalClaimedGoldenRewards(), (std::vector<int>{1}));
}

// Sets type, resource and amount together. Chests are made with ResourceType::None and an amount
// of 0, as they are counted by type.
app::RewardContent Reward(RewardType type, ResourceType resource, int amount) {
  app::RewardContent reward;
  reward.rewardType = type;
  reward.resourceType = resource;
  reward.amount = amount;
  return reward;
}

// The side popups, each made as its template makes it: a titled frame, its views, injected before it wakes.
class PassSidePopupsTest : public PassPopupTest {
 protected:
  // Hands the popup back inactive, so the caller can assign its views before SetActive(true) wakes
  // it. It shares the bound flag with Open but binds only the pass manager; if this runs first, a
  // later Open in the same test would skip its own factory bindings.
  template <class T>
  T& MakePopup(const char* name) {
    if (!bound) {
      bound = true;
      container.Bind<SeasonPassManager>().FromInstance(pass);
      Initialize();
    }
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetActive(false);
    ui::BuildTitledPopupFrame(root, "popup.seasonPass", "Season pass");
    auto& popup = root.AddComponent<T>();
    container.Inject(popup);
    for (auto* ui : root.GetComponents<ui::PopupUIController>()) container.Inject(*ui);
    return popup;
  }
  // Adds a text under the given parent, for a test to assign to one of the popup's view fields.
  gui::Text& Text(engine::GameObject& parent, const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    go.AddComponent<gui::RectTransform>();
    return go.AddComponent<gui::Text>();
  }
  // Adds a bare child that a popup can switch on or off; it can also serve as the parent of a text
  // or of pictures.
  engine::GameObject& Row(engine::GameObject& parent, const char* name) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
    go.AddComponent<gui::RectTransform>();
    return go;
  }
};

TEST_F(PassSidePopupsTest, ThePurchasePopupSumsTheGoldenTrackOfThePack) {
  using R = ResourceType;
  // The free track pays 10 coins a step, which must stay out of the totals: the popup says x100,
  // not x160. No step has been passed, yet all six golden rewards count, because the popup
  // advertises the whole pack.
  std::vector<app::StepReward> rewards(6, {Coins(10), {}});
  rewards[0].goldenRewards = {Reward(RewardType::Chest, R::None, 0)};
  rewards[1].goldenRewards = {Reward(RewardType::Chest, R::None, 0)};
  rewards[2].goldenRewards = {Reward(RewardType::Chest, R::None, 0)};
  rewards[3].goldenRewards = {Reward(RewardType::Resource, R::Coin, 100)};
  rewards[4].goldenRewards = {Reward(RewardType::Resource, R::InfiniteLife, 90)};
  rewards[5].goldenRewards = {Reward(RewardType::Resource, R::InfiniteRainbow, 30)};
  UseTrack(std::vector<int>(6, 10), rewards);
  auto& popup = MakePopup<ui::BaseSeasonPassPurchasePopupController>("Purchase");
  engine::GameObject& root = popup.gameObject();
  popup.numberOfChestText = &Text(root, "Chests");
  popup.coinsRow = &Row(root, "CoinsRow");
  popup.numberOfCoinsText = &Text(*popup.coinsRow, "Coins");
  popup.starsRow = &Row(root, "StarsRow");
  popup.numberOfStarsText = &Text(*popup.starsRow, "Stars");
  popup.extraMoveRow = &Row(root, "ExtraMoveRow");
  popup.totalInfiniteMinutesText = &Text(root, "Infinite");
  popup.numberOfMaxLivesText = &Text(root, "MaxLives");
  // The views are all assigned by now; the popup is switched on only here and fills them in as it
  // wakes.
  root.SetActive(true);
  harness.Frame();
  EXPECT_EQ(popup.numberOfChestText->GetText(), "x3");
  EXPECT_EQ(popup.numberOfCoinsText->GetText(), "x100");
  EXPECT_TRUE(popup.coinsRow->ActiveSelf());
  EXPECT_FALSE(popup.starsRow->ActiveSelf()) << "no stars";
  EXPECT_FALSE(popup.extraMoveRow->ActiveSelf()) << "no extra moves";
  // Infinite boosters of different kinds go into one sum: 90 minutes of lives and 30 of rainbow
  // make 120.
  EXPECT_EQ(popup.TotalInfiniteMinutes(), 120);
  EXPECT_EQ(popup.totalInfiniteMinutesText->GetText(), app::Utils::GetInfiniteAmountText(120));
  EXPECT_EQ(popup.numberOfMaxLivesText->GetText(), "8");
  EXPECT_EQ(popup.TotalLivesCount(), 5);
}

// Steps 0 to 11 are behind step 12. Three of those twelve hold something other than coins (1, 4
// and 7), which leaves nine times 50, or 450 coins. The hammers from steps 1 and 7 add up to 3.
// Coins come first because step 0 pays them.
TEST_F(PassSidePopupsTest, ReadyRewardsSumThePassedGoldenResourcesAndBuyingTheTicketClosesBothPopups) {
  using R = ResourceType;
  std::vector<app::StepReward> rewards(30, {Coins(10), {Reward(RewardType::Resource, R::Coin, 50)}});
  rewards[1].goldenRewards = {Reward(RewardType::Resource, R::HammerBooster, 2)};
  rewards[4].goldenRewards = {Reward(RewardType::Chest, R::None, 0)};
  rewards[7].goldenRewards = {Reward(RewardType::Resource, R::HammerBooster, 1)};
  rewards[12].goldenRewards = {Reward(RewardType::Resource, R::Star, 9)};
  UseTrack(std::vector<int>(30, 10), rewards);
  Data().SetSeasonPassStep(12);
  const std::vector<app::ShopItem> ready = BaseSeasonPassReadyRewardsPopupController::ReadyRewards(pass);
  const std::vector<app::ShopItem> expected{{R::Coin, 50 * 9}, {R::HammerBooster, 3}};
  EXPECT_EQ(ready, expected) << "steps 0 to 11, per type in first-seen order; chests and step 12 left out";
  struct Picture {
    int step, index;
  };
  // A picture holds from its step until the next one takes over: 9 and 12 both give 1. The track's
  // GetIndexByStep differs here, as it sends in-between steps such as 4 to index 3.
  for (auto [step, index] : {Picture{8, 0}, Picture{9, 1}, Picture{12, 1}, Picture{18, 2}, Picture{28, 3}})
    EXPECT_EQ(BaseSeasonPassReadyRewardsPopupController::PictureIndex(step), index) << "step " << step;

  auto& readyPopup = MakePopup<SeasonPassReadyRewardsPopupController>("Ready");
  engine::GameObject& picture = Row(readyPopup.gameObject(), "Pictures");
  // Four pictures, one for each index from 0 to 3 checked above. They are added before the popup
  // wakes and picks one.
  for (int i = 0; i < 4; ++i) readyPopup.items.push_back(&Row(picture, "Picture"));
  readyPopup.gameObject().SetActive(true);
  auto& purchase = MakePopup<ui::BaseSeasonPassPurchasePopupController>("Purchase");
  purchase.gameObject().SetActive(true);
  harness.RunFrames(60);
  // Step 12 maps to index 1, so the second picture is the one left on.
  EXPECT_TRUE(readyPopup.items[1]->ActiveSelf());
  EXPECT_FALSE(readyPopup.items[0]->ActiveSelf());

  app::ShopPackage ticket;
  ticket.UniqueId = "ticket";
  // Neither popup is closed by the test; each has to react to the purchase by itself while both
  // are open.
  pass.OnPurchaseGoldenTicket(ticket);
  EXPECT_TRUE(purchase.GetPopupUIController()->IsClosing());
  EXPECT_TRUE(readyPopup.GetPopupUIController()->IsClosing());
}

TEST_F(PassSidePopupsTest, TheMiniPopupGoesWhenTheEventLeavesItsActivePhase) {
  UseTrack({10, 10});
  // Binds by hand because MakePopup would put a titled frame around the object, which this small
  // popup does without.
  if (!bound) {
    bound = true;
    container.Bind<SeasonPassManager>().FromInstance(pass);
    Initialize();
  }
  engine::GameObject& host = engine::GameObject::Create("Advert");
  host.SetActive(false);
  host.AddComponent<gui::RectTransform>();
  auto& mini = host.AddComponent<SeasonPassMiniPopupController>();
  container.Inject(mini);
  host.SetActive(true);
  harness.Frame();
  // First announces a change with the phase left as it was. The popup must check the phase and not
  // hide on the call alone.
  pass.InvokeOnActivationStateChange();
  EXPECT_TRUE(host.ActiveSelf()) << "still active and without the ticket";
  pass.liveEventClientData.isActive = false;
  pass.liveEventClientData.isPostActive = true;
  pass.InvokeOnActivationStateChange();
  EXPECT_FALSE(host.ActiveSelf());
  // The fixture's teardown looks for objects with a PopupUIController, so this one is removed here
  // while the pass is still alive.
  harness.Engine().DestroyImmediate(host);
}

// Collecting the final chest fades the popup out under the blocker; it stays out while the rewards canvas
// shows the chest and comes back, with the blocker off, only once the canvas has closed.
TEST_F(PassPopupTest, TheFinalChestFadesThePopupBackInWhenTheRewardsCanvasCloses) {
  UseTrack({10, 20});
  // Set after UseTrack has started the pass, so the chest's contents must be in place before Open
  // builds the popup. Pack 0 is the one selected a few lines below.
  rig->config.packs[0].finalChestItems = {{ResourceType::Coin, 300}};
  Data().SetSeasonPassStep(1);
  Data().SetSeasonPassCollectedItems(30);
  Data().SetSeasonPassLastSubmittedCollectedItems(30);
  // The chest is expected to be ready with the ticket bought, the last step reached and the
  // all-collected flag set, so the test stores all of these before opening.
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  Data().SetSeasPassPackNumber(0);
  Data().SetIsAllSeasonPassItemsCollected(true);
  auto& popup = Open();
  // Opening may hold the blocker for a while. It has to be off before the claim, or the blocked
  // check after OnCollect would prove nothing.
  for (int frame = 0; frame < 600 && popup.IsBlocked(); ++frame) harness.Frame();
  ASSERT_FALSE(popup.IsBlocked());
  ASSERT_NE(popup.canvasGroup, nullptr);
  auto& chest = *popup.itemsController->finalChestController;
  ASSERT_EQ(chest.State(), Card::ReadyToClaim);

  // Without this the recorder would close the canvas inside ShowRewards, and the faded-out state
  // could not be observed.
  map.holdRewards = true;
  chest.OnCollect();
  harness.RunFor(3.0);
  EXPECT_EQ(map.rewardsShown, 1);
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0.0f) << "out while the canvas shows the chest";
  EXPECT_TRUE(popup.IsBlocked());
  EXPECT_FALSE(Data().IsSeasonPassFinalChestClaimed()) << "claimed when the canvas closes";

  // Runs the parked callback. The fade back in, the lifted blocker and the stored claim all hang
  // on it.
  map.CloseRewards();
  harness.RunFor(3.0);
  EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1.0f);
  EXPECT_FALSE(popup.IsBlocked());
  EXPECT_TRUE(Data().IsSeasonPassFinalChestClaimed());
  EXPECT_EQ(chest.State(), Card::Claimed);
}

// The track hands its card shines on as one group per step, the free card's before the golden card's, in
// step order, so the sweeps run along the track.
TEST_F(PassPopupTest, TheTrackStaggersItsCardShinesStepByStep) {
  UseTrack({10, 20, 30});
  auto& popup = Open();
  auto& items = *popup.itemsController;
  // Checks that the shines were handed over together with the object of this very popup.
  EXPECT_EQ(shines.on, &popup.gameObject());
  ASSERT_EQ(shines.groups.size(), 3u);
  for (std::size_t step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    // Two missing shines would compare equal below and let the test pass, so a null free shine
    // stops it first.
    ASSERT_NE(items.NormalCards()[step]->shine, nullptr);
    EXPECT_EQ(shines.groups[step], (std::vector<economy::ShopShineEffect*>{items.NormalCards()[step]->shine,
                                                                           items.GoldenCards()[step]->shine}));
  }
}

// Counts the purchase popups asked for.
struct CountingPurchasePopups final : ui::BaseSeasonPassPurchasePopupController::Factory::Recipe {
  // Keeps a reference to the test's own counter, so the counter has to outlive the container's use
  // of the recipe.
  explicit CountingPurchasePopups(int& count) : count(count) {}
  // Builds no popup and returns null; the test needs only the number of requests.
  ui::BaseSeasonPassPurchasePopupController* Create() override {
    ++count;
    return nullptr;
  }
  int& count;
};

// The golden ticket's card in a placement slot: the button opens the pass's purchase popup; the card hides
// (with its parent when asked) once the ticket is bought or the event leaves its active phase, and a card
// made while the pass sells nothing hides when it starts.
TEST_F(PassSidePopupsTest, TheTicketCardSellsTheTicketUntilItIsBoughtOrTheEventStops) {
  UseTrack({10, 10});
  int purchasePopups = 0;
  if (!bound) {
    bound = true;
    container.Bind<SeasonPassManager>().FromInstance(pass);
    // Binds the purchase popup under the id for the season pass, with the counting recipe behind
    // it. The lambda captures the local counter by reference.
    container.BindFactory<ui::BaseSeasonPassPurchasePopupController::Factory>()
        .WithId(ui::BaseSeasonPassPurchasePopupController::SeasonPassId)
        .FromRecipe([&purchasePopups](di::DiContainer&) { return std::make_unique<CountingPurchasePopups>(purchasePopups); });
    container.BindFactory<ui::UIPlacementElement::Factory>().FromComponentInNewTemplateAtFirstArgument();
    Initialize();
  }
  RegisterPassOfferCardTemplate("Test/SeasonPassTicketCard", false);
  auto& factory = container.Resolve<ui::UIPlacementElement::Factory>();
  engine::GameObject& slot = engine::GameObject::Create("Slot");
  slot.AddComponent<gui::RectTransform>();
  // Makes a card in the slot and runs one frame so that it can settle on being shown or hidden.
  // The parent and the hide-parent flag are set before that frame, since a card that hides
  // straight away already needs them.
  const auto make = [&](bool hideParent) -> UIPlacementSeasonPassOfferCardController& {
    ui::UIPlacementElement* element = factory.Create("Test/SeasonPassTicketCard");
    element->transform().SetParent(&slot.transform(), false);
    auto* card = element->gameObject().GetComponent<UIPlacementSeasonPassOfferCardController>();
    card->deactivateParentOnDeactivation = hideParent;
    harness.Frame();
    return *card;
  };

  auto& card = make(false);
  ASSERT_TRUE(card.gameObject().ActiveSelf());
  EXPECT_FALSE(card.discountBadgeContainer->ActiveSelf()) << "the shop gives the ticket no discount";
  card.OnButtonClick();
  EXPECT_EQ(purchasePopups, 1);
  // Only the stored flag changes and no frame runs, so the card has to hide in direct response to
  // it.
  Data().SetIsSeasonPassGoldenTicketPurchased(true);
  EXPECT_FALSE(card.gameObject().ActiveSelf()) << "bought";
  // Calls the handler directly although the card is hidden. The card must refuse by itself, and
  // the count stays at 1.
  card.OnButtonClick();
  EXPECT_EQ(purchasePopups, 1) << "an expired card sells nothing";

  auto& late = make(false);
  EXPECT_FALSE(late.gameObject().ActiveSelf()) << "made after the purchase";
  // Takes the ticket back so that the third card has something to sell and starts out visible.
  Data().SetIsSeasonPassGoldenTicketPurchased(false);

  auto& withParent = make(true);
  ASSERT_TRUE(withParent.gameObject().ActiveSelf());
  pass.liveEventClientData.isActive = false;
  pass.liveEventClientData.isPostActive = true;
  pass.InvokeOnActivationStateChange();
  EXPECT_FALSE(withParent.gameObject().ActiveSelf());
  EXPECT_FALSE(slot.ActiveSelf()) << "the parent goes with it";
  // The cards were parented to the slot, so destroying it removes them too while the pass still
  // exists.
  harness.Engine().DestroyImmediate(slot);
}

}  // namespace
}  // namespace tilvane::live_events
