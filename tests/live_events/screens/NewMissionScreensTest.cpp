// The new mission's map screens: the HUD button's show and routing, its progress bar's sequence (the target
// flight, the step loop, the rewards handed out, the event's finish and the map's action let go), the
// activation popup's chest bubble, and the rewards popup's ladder of cards with its scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../new_mission/NewMissionRig.h"
#include "app/config/UIPrefabs.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/screens/ISmallEventMapFlow.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "live_events/screens/NewMissionScreenTemplates.h"
#include "live_events/screens/NewMissionScreens.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "server/DDADataManager.h"
#include "storage/NewMissionData.h"
#include "storage/ResourcesData.h"
#include "ui/kit/NewMissionRewardItemController.h"
#include "ui/kit/NewMissionTargetItemController.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIKitFixture.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::live_events {
namespace {

using State = NewMissionRewardCardState;

// The map's side: records which popup the screens asked for.
struct Flow final : ISmallEventMapFlow {
  // Both job calls are empty, so a job handed in here is dropped without being run. No test on
  // this fixture can wait for one.
  void RegisterNonConsecutiveJob(std::function<void()>) override {}
  void JobDone() override {}
  // Each request is kept as a word in the order it came, so comparing the whole vector catches a
  // missing, extra or misplaced request in one check.
  void ShowNewMissionPopup(bool activation) override { asked.push_back(activation ? "activation" : "rewards"); }
  void ShowNewMissionActivationAbove() override { asked.push_back("activation above"); }
  std::vector<std::string> asked;
};

// The constructor binds the fixture's own mission and flow, so a test that changes the mission or
// reads what was asked works on the very objects the screens use. A test calls Start first, then
// makes its screen with FromTemplate or Bar, since the screens read the running mission when they
// come up.
class NewMissionScreensTest : public ui::UIKitFixture {
 protected:
  NewMissionScreensTest() {
    // The fixture's sound catalogue has "click" only.
    for (auto* sound : {&items.uiSfx.rewardItemMove, &items.uiSfx.grantReward})
      *sound = app::Sound("click", app::AudioOutputType::UISFX);
    // Both registrations take the same prefabs object that names the templates for the factories
    // bound below, so they come before those bindings.
    ui::RegisterUIViewTemplates(prefabs);
    RegisterNewMissionScreenTemplates(prefabs);
    container.Bind<NewMissionManager>().FromInstance(mission);
    container.Bind<ISmallEventMapFlow>().FromInstance(flow);
    // This factory is bound under NewMissionId, while the three after it are bound by type alone.
    container.BindFactory<ui::ResourceItemController::Factory>()
        .WithId(ui::ResourceItemController::NewMissionId)
        .FromComponentInNewTemplate(prefabs.newMissionResourceItem);
    container.BindFactory<ui::NewMissionTargetItemController::Factory>().FromComponentInNewTemplate(prefabs.newMissionTargetItem);
    container.BindFactory<ui::NewMissionRewardItemController::Factory>().FromComponentInNewTemplate(prefabs.newMissionRewardItem);
    container.BindFactory<ui::RewardsCanvasTeamChestController::Factory>().FromComponentInNewTemplate(prefabs.teamChestRewardCanvas);
    dda.SetPlayerPrefsManager(*prefs);
    container.Bind<server::DDADataManager>().FromInstance(dda);
    container.Bind<economy::ShopStateManager>().FromInstance(shop);
    container.Bind<economy::ResourceManager>().AsSingle();
    container.Bind<economy::RewardManager>().AsSingle();
    // Comes last, once every binding above is in place.
    Initialize();
  }
  ~NewMissionScreensTest() override {
    // The body runs before the members are destroyed, so the screens go while the mission and flow
    // they were given still exist.
    for (engine::GameObject* object : made) harness.Engine().DestroyImmediate(*object);
    // Chest pages come from a factory and not from FromTemplate, so the made list does not hold
    // them. They are searched for here, with inactive ones included.
    for (auto* page : harness.Engine().FindObjectsOfType<ui::RewardsCanvasTeamChestController>(true))
      harness.Engine().DestroyImmediate(page->gameObject());
  }

  // A running mission of `targets` with `score` won and `seen` shown.
  void Start(const std::vector<int>& targets, int score, int seen) {
    // The old rig must be gone before the new one is built. A plain assignment would construct the
    // second rig on the shared mission first and run the first rig's destructor after it.
    rig.reset();
    // Targets are running totals, not step sizes: {10, 25} is a first step of 10 points and a
    // second of 15.
    rig = std::make_unique<testing::NewMissionRig>(mission, targets, std::vector{app::CoreLevelContext::Main}, prefs.get());
    ASSERT_TRUE(rig->Start());
    // The gap between the two numbers is what the bar has to play. With score 30 and seen 0 it
    // announces +30; with equal numbers there is nothing to play.
    rig->SetScores(score, seen);
  }
  template <class T>
  T& FromTemplate(const std::string& path) {
    // The object is made outside the container, so nothing has been injected yet. The loop below
    // does it by hand for each injectable component, including those on inactive children.
    engine::GameObject& object = engine::Resources::Instantiate(path);
    made.push_back(&object);
    for (di::IInjectable* component : object.GetComponentsInChildren<di::IInjectable>(true)) container.Inject(*component);
    // T has to sit on the template's root object, because the result is dereferenced without a
    // check.
    return *object.GetComponent<T>();
  }
  static int Items(engine::GameObject* container) {
    // Inactive items count too, which lets a test count a bubble's contents while the bubble is
    // still closed.
    return static_cast<int>(container->GetComponentsInChildren<ui::ResourceItemController>(true).size());
  }

  // The HUD button with its bar; the bar starts on the next frame.
  NewMissionProgressBarController& Bar() {
    // The object remembered last is the whole button, so destroying made.back() after this call
    // takes the bar with it.
    auto& button = FromTemplate<NewMissionHudButtonController>(NewMissionHudButtonPath);
    return *button.progressBarController;
  }
  // The limit makes a stuck sequence return false instead of hanging, which is why callers wrap
  // the call in ASSERT_TRUE.
  bool RunUntil(const std::function<bool()>& done) { return harness.RunUntil(done, 3000); }
  ui::RewardsCanvasTeamChestController* ChestPage() {
    for (auto* page : harness.Engine().FindObjectsOfType<ui::RewardsCanvasTeamChestController>())
      if (!page->gameObject().IsDestroying()) return page;
    return nullptr;
  }
  int Coins() const { return prefs->ResourcesData->Coins(); }

  server::DDADataManager dda;
  economy::ShopStateManager shop;
  NewMissionManager mission;
  // Declared after the mission it is built on, so it is destroyed before it.
  std::unique_ptr<testing::NewMissionRig> rig;
  Flow flow;
  // Holds what the destructor still has to destroy, newest last. A test that destroys a screen
  // itself must also pop it, or it would be destroyed twice.
  std::vector<engine::GameObject*> made;
};

TEST_F(NewMissionScreensTest, TheHudButtonShowsWhileActiveAndOpensActivationUntilSomethingIsScored) {
  Start({10, 25}, 0, 0);
  auto& button = FromTemplate<NewMissionHudButtonController>(NewMissionHudButtonPath);
  harness.Frame();
  ASSERT_TRUE(button.gameObject().ActiveSelf());
  button.OnClick();
  // Only the score won changes; the seen score stays 0. One point won is therefore enough to turn
  // the tap from activation to rewards.
  rig->SetScores(1, 0);
  button.OnClick();
  EXPECT_EQ(flow.asked, (std::vector<std::string>{"activation", "rewards"}));

  mission.FinishEvent();
  // No frame is run after the event ends, so the button has to hide within the FinishEvent call
  // itself.
  EXPECT_FALSE(button.gameObject().ActiveSelf()) << "hidden once the event ends";
}

TEST_F(NewMissionScreensTest, TheBarPlaysEveryStepGrantsEachRewardOnceAndFinishesTheEvent) {
  using Step = NewMissionProgressBarController::Step;
  using Phase = ui::NewMissionRewardItemController::Phase;
  // The 30 points pass both targets. The first step plays 0 to 10, the second plays 25 - 10 = 15
  // points, and the 5 points beyond the last target are never shown as seen.
  Start({10, 25}, 30, 0);
  // Starting from 0 makes the later coin counts equal to exactly what was granted.
  prefs->ResourcesData->SetCoins(0);
  const int bombs = prefs->ResourcesData->BombBlasterPowerUpCount();
  int released = 0;
  // The counter must still be 0 while the chest page is up and exactly 1 at the end, so both an
  // early and a repeated release are caught.
  mission.OnProgressBarAnimationStart([&] { ++released; });  // the map's progress action waits so
  NewMissionProgressBarController& bar = Bar();
  harness.Frame();

  // After one frame the gain is still flying to the bar, so the step's number has not moved from
  // 0.
  ASSERT_EQ(bar.CurrentStep(), Step::Target);
  ASSERT_NE(bar.TargetItem(), nullptr);
  // The label shows the whole gain, not the 25 points the ladder can take.
  EXPECT_EQ(bar.TargetItem()->countText->GetText(), "+30");
  EXPECT_TRUE(bar.blurImage->gameObject().ActiveSelf());
  EXPECT_EQ(bar.currentLevelScoreText->GetText(), "0");
  EXPECT_EQ(bar.currentLevelMaxScore->GetText(), "10");

  // The first step fills, its number counting up to the step's end, and its item comes out.
  std::vector<int> counted;
  ASSERT_TRUE(RunUntil([&] {
    // A sample is taken at each poll, and only while the bar fills. The text is copied into a
    // std::string because stoi needs one.
    if (bar.CurrentStep() == Step::Filling) counted.push_back(std::stoi(std::string(bar.currentLevelScoreText->GetText())));
    // There may be no reward item yet, so the pointer is tested before its phase is read.
    return bar.CurrentReward() && bar.CurrentReward()->CurrentPhase() == Phase::Shown;
  }));
  // Needed before front(), which is undefined on an empty vector.
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(counted.front(), 0);
  // Repeated values are fine here, as several polls may see the same number. Only a step backwards
  // fails.
  EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
  EXPECT_EQ(bar.currentLevelScoreText->GetText(), "10");
  EXPECT_EQ(mission.GetLastSeenScore(), 10) << "saved before the reward is given";
  // The slider has already been emptied for the next step while the text still reads the finished
  // step's 10.
  EXPECT_FLOAT_EQ(bar.slider->Value(), 0.0f);
  EXPECT_EQ(Coins(), 0) << "granted only once the item reaches the play button";

  // Only the first tap counts.
  bar.CurrentReward()->OnPageTapped();
  // Sent with no frame after the first tap. A second grant would show as more than 10 coins in the
  // checks that follow.
  bar.CurrentReward()->OnPageTapped();
  ASSERT_TRUE(RunUntil([&] { return bar.CurrentStep() == Step::Entrance; }));
  EXPECT_EQ(Coins(), 10);
  ASSERT_NE(bar.CurrentReward(), nullptr);
  EXPECT_TRUE(bar.CurrentReward()->Data().rewardData.isChest) << "the next step's chest makes its entrance";

  // The last step fills 15 of 15 and opens the chest page; its items come when the page has gone.
  ASSERT_TRUE(RunUntil([&] { return ChestPage() != nullptr; }));
  // The texts count from the step's own start, so the second step reads 15 of 15 and not 25 of 25.
  EXPECT_EQ(bar.currentLevelScoreText->GetText(), "15");
  EXPECT_EQ(bar.currentLevelMaxScore->GetText(), "15");
  EXPECT_EQ(mission.GetLastSeenScore(), 25);
  // While the page is up the chest is unpaid, the event still runs and the map still waits; all
  // three change only after Continue.
  EXPECT_EQ(prefs->ResourcesData->BombBlasterPowerUpCount(), bombs);
  EXPECT_TRUE(mission.IsEventActive());
  EXPECT_EQ(released, 0);
  ChestPage()->OnContinueClicked();
  ASSERT_TRUE(RunUntil([&] { return !mission.IsEventActive(); }));
  // Read at the moment the event is found finished, so the chest's item must have been granted by
  // then and not some frames later.
  EXPECT_EQ(prefs->ResourcesData->BombBlasterPowerUpCount(), bombs + 1);
  // The extra frames give a second grant or a second release time to show itself.
  for (int i = 0; i < 120; ++i) harness.Frame();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Coins(), 10) << "each reward once";
  EXPECT_EQ(bar.CurrentStep(), Step::Idle);
  EXPECT_FALSE(bar.gameObject().ActiveInHierarchy()) << "the button hides with the event";
}

TEST_F(NewMissionScreensTest, APartStepFillsTheBarGivesNothingAndLetsTheMapGoOn) {
  // Seven points do not reach the first target of 10, so the fill ends at 7 / 10 = 0.7 and no step
  // is completed.
  Start({10, 25}, 7, 0);
  prefs->ResourcesData->SetCoins(0);
  int released = 0;
  mission.OnProgressBarAnimationStart([&] { ++released; });
  NewMissionProgressBarController& bar = Bar();
  // The release marks the end of the sequence, so everything below is read from a bar that has
  // stopped counting.
  ASSERT_TRUE(RunUntil([&] { return released > 0; }));
  EXPECT_NEAR(bar.slider->Value(), 0.7f, 1e-4f);
  EXPECT_EQ(bar.currentLevelScoreText->GetText(), "7");
  EXPECT_EQ(mission.GetLastSeenScore(), 7);
  ASSERT_NE(bar.CurrentReward(), nullptr);
  // The step's item exists from the start but stays idle, since its target was not reached.
  EXPECT_EQ(bar.CurrentReward()->CurrentPhase(), ui::NewMissionRewardItemController::Phase::Idle);
  for (int i = 0; i < 120; ++i) harness.Frame();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(bar.blurImage->gameObject().ActiveSelf()) << "the blur goes at the end";
  EXPECT_TRUE(mission.IsEventActive());

  // Shown again with nothing new, the bar only lays itself out.
  bar.SetUi();
  EXPECT_EQ(bar.CurrentStep(), NewMissionProgressBarController::Step::Idle);
  EXPECT_NEAR(bar.slider->Value(), 0.7f, 1e-4f);
}

TEST_F(NewMissionScreensTest, ABarDestroyedMidFlightIsNeverTouchedAndGrantsNothingLater) {
  Start({10, 25}, 30, 0);
  prefs->ResourcesData->SetCoins(0);
  NewMissionProgressBarController& bar = Bar();
  ASSERT_TRUE(RunUntil([&] {
    return bar.CurrentReward() && bar.CurrentReward()->CurrentPhase() == ui::NewMissionRewardItemController::Phase::Shown;
  }));
  bar.CurrentReward()->OnPageTapped();
  // One frame lets the tapped reward set off, so the bar is destroyed with a grant still pending.
  harness.Frame();
  harness.Engine().DestroyImmediate(*made.back());
  // Popped so the destructor does not destroy it again. From here on the bar reference dangles,
  // and the checks read only the coins and the mission.
  made.pop_back();
  for (int i = 0; i < 300; ++i) harness.Frame();
  EXPECT_EQ(Coins(), 0);
  // The first step's 10 was saved before its reward was paid, and it stays saved although the
  // coins never came.
  EXPECT_EQ(mission.GetLastSeenScore(), 10);
}

// A change of language writes an idle bar's step again; a bar in its sequence keeps what it is counting, and a
// bar gone no longer listens.
TEST_F(NewMissionScreensTest, AChangeOfLanguageWritesTheIdleBarsStepAgain) {
  Start({10, 25}, 7, 0);
  int released = 0;
  mission.OnProgressBarAnimationStart([&] { ++released; });
  NewMissionProgressBarController& bar = Bar();
  // Waiting for the release brings the bar to Idle, the state in which it answers a change of
  // language.
  ASSERT_TRUE(RunUntil([&] { return released > 0; }));
  bar.currentLevelScoreText->SetText("");
  bar.currentLevelMaxScore->SetText("");
  // Texts and slider are wiped first, so the right values below can only come from being written
  // again.
  bar.slider->SetValue(0.0f);
  // No frame follows, so the rewriting has to happen during the SelectLocale call.
  ASSERT_TRUE(strings->SelectLocale("fa"));
  EXPECT_EQ(bar.currentLevelScoreText->GetText(), "7");
  EXPECT_EQ(bar.currentLevelMaxScore->GetText(), "10");
  EXPECT_NEAR(bar.slider->Value(), 0.7f, 1e-4f);
  harness.Engine().DestroyImmediate(*made.back());
  made.pop_back();
  EXPECT_TRUE(strings->SelectLocale("en")) << "nothing of the bar is touched once it is gone";

  Start({10, 25}, 30, 0);
  // A second bar on a restarted mission, this time caught while it is still filling.
  NewMissionProgressBarController& playing = Bar();
  ASSERT_TRUE(RunUntil([&] { return playing.CurrentStep() == NewMissionProgressBarController::Step::Filling; }));
  // A marker the bar would never write. With no frame run before the check, only the language
  // change could replace it.
  playing.currentLevelScoreText->SetText("counting");
  ASSERT_TRUE(strings->SelectLocale("fa"));
  EXPECT_EQ(playing.currentLevelScoreText->GetText(), "counting");
}

TEST_F(NewMissionScreensTest, TheActivationPopupsChestShowsItsItemsUntilTheNextTouch) {
  Start({10, 25}, 0, 0);
  auto& popup = FromTemplate<NewMissionActivationPopupController>(prefabs.newMissionActivationPopup);
  harness.Frame();
  EXPECT_EQ(popup.titleText->GetText(), "Red Hunt");
  ASSERT_NE(popup.chestBubble, nullptr);
  EXPECT_FALSE(popup.chestBubble->ActiveSelf());
  // Counted while the bubble is still hidden, so the items are filled in when the popup starts and
  // not on the first tap.
  EXPECT_EQ(Items(popup.newMissionChestBubbleController->chestBubbleRewardsContainer), 2) << "the final chest's items";

  popup.OnChestClick();
  EXPECT_TRUE(popup.chestBubble->ActiveSelf());
  // A pointer press anywhere closes the bubble; it need not land on the chest.
  events->InvokeOnPointerDown();
  EXPECT_FALSE(popup.chestBubble->ActiveSelf());
}

TEST_F(NewMissionScreensTest, TheRewardsPopupLaysOutOneCardPerStepAndScrollsToTheStepReached) {
  // Both 30 and 35 reach the third target and fall short of 40, so three cards are done and the
  // fourth is current.
  Start({10, 20, 30, 40}, 35, 30);
  auto& popup = FromTemplate<NewMissionRewardsPopupController>(prefabs.newMissionRewardsPopup);
  harness.Frame();
  const auto& cards = popup.Cards();
  ASSERT_EQ(cards.size(), 4u);
  const State states[] = {State::Done, State::Done, State::Done, State::Current};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cards[i]->State(), states[i]);
    // Step numbers shown to the player start at 1, and every text in the card's list has to carry
    // the same number.
    for (gui::Text* text : cards[i]->stepPointTexts) EXPECT_EQ(text->GetText(), std::to_string(i + 1));
    // The connecting line runs right from the first card, left from the last, and across the cards
    // in between.
    EXPECT_EQ(cards[i]->rightLine->ActiveSelf(), i == 0);
    EXPECT_EQ(cards[i]->leftLine->ActiveSelf(), i == 3);
    EXPECT_EQ(cards[i]->fullLine->ActiveSelf(), i == 1 || i == 2);
  }
  EXPECT_TRUE(cards[0]->doneStateObject->ActiveSelf());
  EXPECT_TRUE(cards[3]->currentStepPoint->ActiveSelf());
  EXPECT_FALSE(cards[3]->lockedStateObject->ActiveSelf());
  // The scroll position is read only after two more frames.
  harness.Frame();
  harness.Frame();
  // Three steps done out of four gives 3 / 4 = 0.75, where dividing by n - 1 would give 1.
  EXPECT_NEAR(popup.rewardsScroller->HorizontalNormalizedPosition(), 0.75f, 1e-3f) << "k / n, not k / (n - 1)";

  popup.OnInfoClick();
  EXPECT_EQ(flow.asked, (std::vector<std::string>{"activation above"}));
}

TEST_F(NewMissionScreensTest, ACardsStateLineAndBubbleFollowItsPlaceOnTheLadder) {
  struct Case {
    std::vector<int> targets;
    int seen;
    // Counts from 0, unlike the step numbers printed on the cards.
    int card;
    State state;
    bool right, left, full;
    bool hintOnTap, chestOnTap;
  };
  const Case cases[] = {
      {{10}, 0, 0, State::Current, true, false, false, false, false},          // one step: the right line only
      {{10, 25, 50}, 0, 1, State::Locked, false, false, true, true, false},    // a locked item hints
      {{10, 25, 50}, 0, 2, State::Locked, false, true, false, false, true},    // a locked chest opens its bubble
      {{10, 25, 50}, 25, 2, State::Current, false, true, false, false, true},  // so does the current chest
      {{10, 25, 50}, 25, 0, State::Done, true, false, false, false, false},    // a done item shows nothing
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.targets.size() << " steps, seen " << k.seen << ", card " << k.card);
    // Each case restarts the shared mission with its own ladder. With {10, 25, 50} and 25 seen,
    // the first two targets are reached, so card 2 is current.
    Start(k.targets, k.seen, k.seen);
    auto& popup = FromTemplate<NewMissionRewardsPopupController>(prefabs.newMissionRewardsPopup);
    harness.Frame();
    // Must hold before the card is picked by index below.
    ASSERT_EQ(popup.Cards().size(), k.targets.size());
    NewMissionRewardCardController& card = *popup.Cards()[static_cast<std::size_t>(k.card)];
    EXPECT_EQ(card.State(), k.state);
    EXPECT_EQ(card.rightLine->ActiveSelf(), k.right);
    EXPECT_EQ(card.leftLine->ActiveSelf(), k.left);
    EXPECT_EQ(card.fullLine->ActiveSelf(), k.full);
    // Both bubbles are closed before the tap, so what is open after it was opened by the tap.
    EXPECT_FALSE(card.regularLockedHintBubble->ActiveSelf());
    EXPECT_FALSE(card.chestBubble->ActiveSelf());
    card.OnCardClick();
    EXPECT_EQ(card.regularLockedHintBubble->ActiveSelf(), k.hintOnTap);
    EXPECT_EQ(card.chestBubble->ActiveSelf(), k.chestOnTap);
    events->InvokeOnPointerDown();
    EXPECT_FALSE(card.regularLockedHintBubble->ActiveSelf());
    EXPECT_FALSE(card.chestBubble->ActiveSelf());
    // The popup goes before the next case restarts the mission, so one popup at a time is alive.
    harness.Engine().DestroyImmediate(popup.gameObject());
    made.pop_back();
  }
}

}  // namespace
}  // namespace tilvane::live_events
