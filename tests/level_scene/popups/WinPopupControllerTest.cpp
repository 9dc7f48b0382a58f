/*
 * Follows the win popup from its opening to the state the level scene enters next. A tap on
 * continue goes to every reward canvas and plays their exits, whose completion the test fires by
 * hand; the main reward's completion fades the contents out. An unlocked island treasure or a due
 * missions reward then holds the popup until it is collected, and after that come the extra gem
 * advert, the exit or, for a mini-game, the map. Counting states and a shared journal record what
 * was reached and in which order. The piggy bank tests cover the view that leads into the popup
 * and changes the global time scale on its way.
 */
#include "level_scene/popups/WinPopupController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/config/PiggyBankConfigs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IStateEntity.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/testing/BoardTestScope.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/PiggyBankManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/popups/PiggyBankRewardController.h"
#include "level_scene/popups/WinCanvasIslandTreasureController.h"
#include "level_scene/popups/WinCanvasMissionController.h"
#include "live_events/screens/MissionsIconController.h"
#include "level_scene/popups/WinCanvasRewardController.h"
#include "level_scene/testing/ApplicationStates.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/MissionsManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonCatalogue.h"
#include "platform/core/Time.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/AdZone.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/CountingState.h"

namespace tilvane::level {
namespace {

using tilvane::testing::CountingState;

class ExtraGemAds final : public economy::AdNetworkManager {
 public:
  // Takes nothing from the injector, so this class needs no services bound for it.
  void Inject(di::Injector&) {}
  bool HasAdCondition(storage::AdZone zone, std::optional<app::DateTime>, std::optional<app::CoreLevelContext>) override {
    // Says yes for the extra gem zone alone, and only when the test has switched it on; the date
    // and the level context play no part.
    return zone == storage::AdZone::ExtraGem && extraGem;
  }
  bool extraGem = false;
};

// A canvas whose exit completes when the test says.
class RecordingCanvas final : public WinCanvasRewardController {
 public:
  void OnContinueButtonClick() override { journal->push_back(name + " continue"); }
  // Keeps the callback instead of calling it, which leaves the moment of completion to the test.
  // Until this has run, `complete` is empty and calling it throws std::bad_function_call.
  void PlayAnimationOnExit(std::function<void()> onComplete) override {
    journal->push_back(name + " exit");
    complete = std::move(onComplete);
  }
  std::string name;
  // Points to the fixture's journal, shared by the canvases so that their calls end up in one
  // order. It must be set before the popup is tapped, which the fixture's Canvas helper takes care
  // of.
  std::vector<std::string>* journal = nullptr;
  std::function<void()> complete;
};

class WinPopupControllerTest : public testing::PlayerDataTest {
 protected:
  WinPopupControllerTest() {
    testing::BindApplicationStates(container);
    container.Bind<board::AnimationsConfig>().FromInstance(animations);
    container.Bind<economy::AdNetworkManager>().FromInstance(ads);
    // One interface is bound three times and told apart by the scene state used as its id, so each
    // state the popup can lead to has its own counter.
    container.Bind<app::IStateEntity>().WithId(board::CoreSceneState::ExtraGemAdPopup).FromInstance(extraGemAd);
    container.Bind<app::IStateEntity>().WithId(board::CoreSceneState::Exit).FromInstance(exit);
    container.Bind<app::IStateEntity>().WithId(board::CoreSceneState::WinPopup).FromInstance(winPopup);
    container.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
    container.Resolve<app::CoreMetaData>().CoreLevelContext = app::CoreLevelContext::Main;
    // The tests run 1.6 seconds before they tap: this delay of 1 second plus time for the continue
    // text to fade in.
    animations.WinContinueButtonDelay = 1.0f;
  }

  engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    auto& go = engine::GameObject::Create(name);
    go.AddComponent<gui::RectTransform>();
    go.transform().SetParent(&parent.transform());
    return go;
  }
  RecordingCanvas& Canvas(engine::GameObject& parent, const char* name, bool main) {
    auto& canvas = Child(parent, name).AddComponent<RecordingCanvas>();
    canvas.name = name;
    canvas.journal = &journal;
    canvas.isMainReward = main;
    return canvas;
  }
  // Coins (the main reward) and stars, as a level's layout has them.
  WinPopupController& Make(bool forMiniGame = false) {
    auto& go = engine::GameObject::Create("WinPopup");
    go.AddComponent<gui::RectTransform>();
    auto& popup = go.AddComponent<WinPopupController>();
    popup.isForMiniGame = forMiniGame;
    popup.popupGroup = &go.AddComponent<gui::CanvasGroup>();
    popup.contents = &Child(go, "Contents").AddComponent<gui::CanvasGroup>();
    coins = &Canvas(popup.contents->gameObject(), "coins", true);
    stars = &Canvas(popup.contents->gameObject(), "stars", false);
    // The stars stand before the coins here although the coins were created first. The journal can
    // therefore show that the popup follows this list and not the order of creation.
    popup.rewardControllers = {stars, coins};
    auto& button = Child(go, "Continue");
    popup.continueButton = &button.AddComponent<gui::Button>();
    popup.continueText = &Child(button, "Text").AddComponent<gui::CanvasGroup>();
    container.Inject(popup);
    // Runs the popup's first frame, so the caller gets it with the continue delay already under
    // way.
    harness.Frame();
    return popup;
  }
  // Raises the click event itself without looking at `interactable`, so a test can also tap while
  // the button is disabled and see that the popup ignores it.
  void Tap(WinPopupController& popup) { popup.continueButton->onClick.Invoke(); }

  di::DiContainer container;
  board::AnimationsConfig animations;
  ExtraGemAds ads;
  CountingState extraGemAd;
  CountingState exit;
  CountingState winPopup;
  std::vector<std::string> journal;
  // Both point into the popup that Make built last. Once that popup is destroyed they must not be
  // used until Make has run again.
  RecordingCanvas* coins = nullptr;
  RecordingCanvas* stars = nullptr;
};

TEST_F(WinPopupControllerTest, ContinueWaitsForTheDelayThenPlaysTheCanvasesOutAndTheMainOneGoesOn) {
  for (const bool extraGem : {false, true}) {
    SCOPED_TRACE(extraGem);
    ads.extraGem = extraGem;
    journal.clear();
    // The counters and the journal outlive a popup, so each pass starts them from nothing.
    extraGemAd.entered = exit.entered = 0;
    WinPopupController& popup = Make();
    EXPECT_FALSE(popup.continueButton->interactable);
    Tap(popup);
    EXPECT_TRUE(journal.empty()) << "no continue during the delay";

    harness.RunFor(1.6);
    EXPECT_TRUE(popup.continueButton->interactable);
    EXPECT_FLOAT_EQ(popup.continueText->alpha, 1.0f);
    EXPECT_FLOAT_EQ(popup.popupGroup->alpha, 1.0f);
    Tap(popup);
    // Every canvas hears of the continue before the first exit starts to play.
    EXPECT_EQ(journal, (std::vector<std::string>{"stars continue", "coins continue", "stars exit", "coins exit"}));
    EXPECT_FALSE(popup.continueButton->interactable);
    Tap(popup);
    EXPECT_EQ(journal.size(), 4u) << "a second tap while the canvases play does nothing";

    // The side reward finishes first and time passes, yet nothing is entered: the popup waits for
    // the canvas marked as main.
    stars->complete();
    harness.RunFor(0.5);
    EXPECT_EQ(exit.entered + extraGemAd.entered, 0) << "only the main reward goes on";
    coins->complete();
    harness.RunFor(0.1);
    // 0.1 seconds after the main reward the fade is still running; at 0.3 seconds it is done, the
    // contents are inactive and the next state has been entered.
    EXPECT_EQ(exit.entered + extraGemAd.entered, 0) << "the contents fade out first";
    harness.RunFor(0.2);
    EXPECT_FALSE(popup.contents->gameObject().ActiveSelf());
    EXPECT_EQ(extraGemAd.entered, extraGem ? 1 : 0);
    EXPECT_EQ(exit.entered, extraGem ? 0 : 1);
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

TEST_F(WinPopupControllerTest, AMiniGameWinGoesStraightBackToTheMap) {
  // An advert is on offer, which makes the check below mean something: a mini-game passes over it
  // and over the exit.
  ads.extraGem = true;
  WinPopupController& popup = Make(/*forMiniGame=*/true);
  harness.RunFor(0.1);  // the mini-game's own delay is none here
  Tap(popup);
  // The stars never complete in this test. The main reward alone is enough to go on.
  coins->complete();
  harness.RunFor(0.3);
  EXPECT_EQ(container.Resolve<testing::StateJournal>().entries.back(), "enter Map");
  EXPECT_EQ(extraGemAd.entered + exit.entered, 0);
  EXPECT_FALSE(popup.continueButton->interactable);
}

TEST_F(WinPopupControllerTest, AnUnlockedIslandTreasureOpensBeforeTheAdvertOrTheExitAndIsCollectedOnce) {
  live_events::IslandTreasureManager treasures;
  container.Bind<live_events::IslandTreasureManager>().FromInstance(treasures);
  container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  container.Inject(treasures);  // the collect records the level through the player's data
  // Collecting records the current level, so 12 is the number expected at the end of each pass.
  prefs->CoreGameData->SetCurrentLevel(12);
  for (const bool extraGem : {false, true}) {
    SCOPED_TRACE(extraGem);
    ads.extraGem = extraGem;
    extraGemAd.entered = exit.entered = 0;
    // Collecting clears the flag and writes the level number. Both are put back for each pass, so
    // the second pass cannot succeed on what the first one left behind.
    treasures.ShouldUnlockCurrentTreasure = true;
    prefs->GameData->SetLastUnlockedIslandTreasureLevelNumber(0);
    WinPopupController& popup = Make();
    auto& treasure = Child(popup.gameObject(), "IslandTreasure").AddComponent<WinCanvasIslandTreasureController>();
    treasure.collectButton = &Child(treasure.gameObject(), "Collect").AddComponent<gui::Button>();
    container.Inject(treasure);
    // The popup has already run a frame by now, so the treasure is attached later but still well
    // before the tap that makes the popup look for it.
    popup.winCanvasIslandTreasureController = &treasure;
    harness.Frame();

    harness.RunFor(1.6);
    Tap(popup);
    coins->complete();
    // The contents need about this long to fade. The chest takes over after that, and the
    // following 1.1 seconds bring it to the middle, where its collect button appears.
    harness.RunFor(0.3);
    EXPECT_FALSE(popup.continueButton->interactable) << "no continue while the chest is open";
    harness.RunFor(1.1);
    EXPECT_TRUE(treasure.collectButton->gameObject().ActiveSelf()) << "the chest has reached the middle";
    EXPECT_EQ(exit.entered + extraGemAd.entered, 0) << "nothing goes on before the reward is collected";

    treasure.collectButton->onClick.Invoke();
    // The second click must change nothing: one state is entered once. No time runs between the
    // clicks and the checks, so going on happens within the click itself.
    treasure.collectButton->onClick.Invoke();
    EXPECT_EQ(extraGemAd.entered, extraGem ? 1 : 0);
    EXPECT_EQ(exit.entered, extraGem ? 0 : 1);
    EXPECT_FALSE(treasures.ShouldUnlockCurrentTreasure);
    EXPECT_EQ(prefs->GameData->LastUnlockedIslandTreasureLevelNumber(), 12);
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

TEST_F(WinPopupControllerTest, ADueMissionsRewardOpensAfterTheCanvasesAndItsCollectClaimsTheStepOnceBeforeTheExit) {
  // One mission of two steps; the first is reached, so its reward is due.
  app::MissionsConfigs config;
  config.missions.resize(1);
  // With a second step behind it, claiming the first moves the index from 0 to 1, which is how the
  // claim is seen below.
  config.missions[0].steps.resize(2);
  config.missions[0].steps[0].targetCount = 1;
  live_events::MissionsManager missions;
  container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  container.Bind<app::MissionsConfigs>().FromInstance(config);
  container.Bind<live_events::MissionsManager>().FromInstance(missions);
  // Comes after the bindings for the player's data and the configuration, so that both can be
  // found by the injection.
  container.Inject(missions);
  struct Case {
    app::CoreLevelContext context;
    bool active;
    bool due;
    bool opens;
  };
  // The reward opens if the event is active, a reward is due and the level is of the Main or NL
  // context. Each of the last three cases breaks one of these conditions and has to lead straight
  // to the exit.
  const Case cases[] = {{app::CoreLevelContext::Main, true, true, true},
                        {app::CoreLevelContext::NL, true, true, true},
                        {app::CoreLevelContext::MedalRace, true, true, false},
                        {app::CoreLevelContext::Main, false, true, false},
                        {app::CoreLevelContext::Main, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.context));
    container.Resolve<app::CoreMetaData>().CoreLevelContext = c.context;
    missions.liveEventClientData.isActive = c.active;
    missions.ShouldOpenReward = c.due;
    prefs->LiveOpsData->SetMissionStepIndex(0);
    // The pass before this one left the scene in its exit state, so the scene is led back to the
    // win popup before the exits are counted from 0.
    container.Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
    exit.entered = 0;
    WinPopupController& popup = Make();
    auto& canvas = Child(popup.gameObject(), "Missions").AddComponent<WinCanvasMissionController>();
    canvas.group = &canvas.gameObject().AddComponent<gui::CanvasGroup>();
    canvas.collectButton = &Child(canvas.gameObject(), "Collect").AddComponent<gui::Button>();
    container.Inject(canvas);
    // No missions icon is set on the canvas in this test, so after the claim the popup goes on
    // within the click even though a step remains.
    popup.winCanvasMissionController = &canvas;
    harness.Frame();
    EXPECT_FALSE(canvas.collectButton->gameObject().ActiveSelf());

    harness.RunFor(1.6);
    Tap(popup);
    coins->complete();
    // Long enough for both outcomes: the contents fade out, and then either the exit has been
    // entered or the missions canvas has faded in fully.
    harness.RunFor(0.8);
    if (!c.opens) {
      EXPECT_EQ(exit.entered, 1) << "straight on";
      harness.Engine().DestroyImmediate(popup.gameObject());
      continue;
    }
    EXPECT_TRUE(canvas.collectButton->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(canvas.group->alpha, 1.0f);
    EXPECT_FALSE(popup.continueButton->interactable);
    EXPECT_EQ(exit.entered, 0) << "nothing goes on before the reward is collected";
    canvas.collectButton->onClick.Invoke();
    // A second click on a button that has already claimed must neither claim the next step nor
    // enter the exit again.
    canvas.collectButton->onClick.Invoke();
    EXPECT_EQ(prefs->LiveOpsData->MissionStepIndex(), 1) << "claimed once: the event is on its second step";
    EXPECT_FALSE(missions.ShouldOpenReward);
    EXPECT_EQ(exit.entered, 1);
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

// The rope's missions icon shows the due step's reward while the collect button waits; a claimed step that
// was not the last makes way for the next step's reward before the popup goes on, the last goes on at once.
TEST_F(WinPopupControllerTest, TheMissionsIconShowsTheStepsRewardAndTheNextStepsBeforeThePopupGoesOn) {
  app::MissionsConfigs config;
  config.missions.resize(1);
  config.missions[0].steps.resize(2);
  config.missions[0].steps[0].targetCount = 1;
  // Two entries of the same resource are added up for the icon: 50 + 25 gives "x75".
  config.missions[0].steps[0].rewardItems = {{app::ResourceType::Coin, 50}, {app::ResourceType::Coin, 25}};
  config.missions[0].steps[1].targetCount = 1;
  config.missions[0].steps[1].rewardItems = {{app::ResourceType::Coin, 200}};
  live_events::MissionsManager missions;
  container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
  container.Bind<app::MissionsConfigs>().FromInstance(config);
  container.Bind<live_events::MissionsManager>().FromInstance(missions);
  container.Inject(missions);
  container.Resolve<app::CoreMetaData>().CoreLevelContext = app::CoreLevelContext::Main;
  missions.liveEventClientData.isActive = true;
  for (const int stepIndex : {0, 1}) {
    // The passes claim the first and then the last of the two steps. Setting the index again for
    // each pass makes them independent of what was claimed before.
    SCOPED_TRACE(stepIndex);
    const bool finalStep = stepIndex == 1;
    missions.ShouldOpenReward = true;
    prefs->LiveOpsData->SetMissionStepIndex(stepIndex);
    container.Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::WinPopup);
    exit.entered = 0;
    WinPopupController& popup = Make();
    auto& canvas = Child(popup.gameObject(), "Missions").AddComponent<WinCanvasMissionController>();
    canvas.collectButton = &Child(canvas.gameObject(), "Collect").AddComponent<gui::Button>();
    auto& icon = Child(popup.gameObject(), "MissionsIcon").AddComponent<live_events::MissionsIconController>();
    engine::GameObject& rewards = Child(icon.gameObject(), "Rewards");
    icon.rewards = &rewards.AddComponent<gui::CanvasGroup>();
    icon.rewardText = &rewards.AddComponent<gui::Text>();
    container.Inject(canvas);
    container.Inject(icon);
    // With an icon attached, a claim that leaves a further step no longer goes on within the
    // click: the exit waits until the next reward has been shown.
    canvas.missionsIcon = &icon;
    popup.winCanvasMissionController = &canvas;
    harness.Frame();
    EXPECT_FLOAT_EQ(icon.rewards->alpha, 0.0f);

    harness.RunFor(1.6);
    Tap(popup);
    coins->complete();
    harness.RunFor(0.8);
    EXPECT_FLOAT_EQ(icon.rewards->alpha, 1.0f);
    EXPECT_EQ(icon.rewardText->GetText(), finalStep ? "x200" : "x75");
    // For the first step the icon changes from "x75" to "x200" during the following 0.8 seconds,
    // and the exit is entered in that time. For the last step the exit is entered by the click.
    canvas.collectButton->onClick.Invoke();
    if (finalStep) {
      EXPECT_EQ(exit.entered, 1) << "the last step has no next reward to show";
    } else {
      EXPECT_EQ(exit.entered, 0) << "the next step's reward shows first";
      harness.RunFor(0.8);
      EXPECT_EQ(icon.rewardText->GetText(), "x200");
      EXPECT_FLOAT_EQ(icon.rewards->alpha, 1.0f);
      EXPECT_EQ(exit.entered, 1);
    }
    harness.Engine().DestroyImmediate(popup.gameObject());
  }
}

// The numbers are the lengths of the animations in seconds. The times in the fast-forward test are
// worked out from the 2.0 of "piggy_bank", so the two have to be changed together.
constexpr const char* kPiggyBank = R"({"skeletons": {"piggy": {"animations": {"piggy_bank": 2.0, "full_attach": 0.5}}}})";

// The bank holds 300 coins; a pack doubles each level's coins up to 1000.
class PiggyBankRewardTest : public WinPopupControllerTest {
 protected:
  PiggyBankRewardTest() {
    container.Bind<board::LevelModel>().FromInstance(level);
    board::testing::BindRecords(container);
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    configs.packs = {app::PiggyBankPack{.frequency = 1, .coinMin = 0, .coinMax = 1000, .multiplyFactor = 2}};
    container.Bind<app::PiggyBankConfigs>().FromInstance(configs);
    // At a scale of 1 the bank's animation takes its own length, and only the fast forward makes
    // it shorter.
    presentation.piggyBankAnimationTimeScale = 1.0f;
    container.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    // The manager is a component, so it lives on a game object of the scene; the fixture keeps a
    // plain pointer to it.
    bank = &engine::GameObject::Create("Bank").AddComponent<economy::PiggyBankManager>();
    container.Inject(*bank);
    container.Bind<economy::PiggyBankManager>().FromInstance(*bank);
    animations.fastForwardTimeScale = 4.0f;
    prefs->MonetizationEventsData->SetPiggyBankCoin(300);
    // With the pack's factor of 2, a score of 40 adds 40 x 2 = 80 to the bank.
    container.Resolve<board::SessionDataContainer>().GetData<board::LevelEndingData>().FinalScore = 40;
  }
  // The time scale is global and would otherwise carry over into the next test if this one stopped
  // during a fast forward.
  ~PiggyBankRewardTest() override { core::Time::SetTimeScale(1.0f); }

  PiggyBankRewardController& MakeView() {
    auto& go = engine::GameObject::Create("PiggyBankReward");
    go.AddComponent<gui::RectTransform>();
    auto& view = go.AddComponent<PiggyBankRewardController>();
    view.rewardText = &Child(go, "Reward").AddComponent<gui::Text>();
    view.totalText = &Child(go, "Total").AddComponent<gui::Text>();
    view.fullText = &Child(go, "Full").AddComponent<gui::Text>();
    view.fastForwardButton = &Child(go, "FastForward").AddComponent<gui::Button>();
    view.piggyBank = &Child(go, "Piggy").AddComponent<anim::SkeletonAnimation>();
    // The skeleton is set before the view is injected and runs its first frame, because the view
    // starts an animation that has to exist by then.
    view.piggyBank->SetSkeletonData(anim::SkeletonCatalogue::Parse(kPiggyBank)->Find("piggy"));
    container.Inject(view);
    harness.Frame();
    return view;
  }

  board::LevelModel level;
  app::PiggyBankConfigs configs;
  app::Match3PresentationParameters presentation;
  economy::PiggyBankManager* bank = nullptr;
};

TEST_F(PiggyBankRewardTest, FastForwardSpeedsTheGameUntilTheBankIsFilledThenTheWinPopupOpensAtNormalSpeed) {
  PiggyBankRewardController& view = MakeView();
  // The view removes itself once the popup opens. The Ref can be asked about that afterwards, when
  // `view` may no longer be touched.
  engine::Ref<engine::GameObject> object(view.gameObject());
  EXPECT_EQ(view.rewardText->GetText(), "80");
  EXPECT_EQ(view.totalText->GetText(), "300");
  EXPECT_FALSE(view.fullText->gameObject().ActiveSelf());
  view.fastForwardButton->onClick.Invoke();
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 4.0f);
  // The harness counts unscaled time, so 0.45 x 4 = 1.8 stays below the 2 seconds of the
  // animation. The next 0.1 brings it to 0.55 x 4 = 2.2, past the end.
  harness.RunFor(0.45);  // 1.8 s of the bank's 2 s at four times the speed
  EXPECT_EQ(winPopup.entered, 0);
  // The reward has run down to 0 before the animation ends, so the player sees the coins moved
  // into the bank before the popup comes.
  EXPECT_EQ(view.rewardText->GetText(), "0");
  harness.RunFor(0.1);
  EXPECT_EQ(winPopup.entered, 1);
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
  harness.Frame();
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(PiggyBankRewardTest, AViewRemovedEarlyLeavesTheGameAtNormalSpeed) {
  PiggyBankRewardController& view = MakeView();
  view.OnFastForwardClick();
  harness.Frame();
  // Destroyed in the middle of its animation, the view has to put the time scale back as it goes,
  // and it must not open the win popup.
  harness.Engine().DestroyImmediate(view.gameObject());
  EXPECT_FLOAT_EQ(core::Time::TimeScale(), 1.0f);
  EXPECT_EQ(winPopup.entered, 0);
}

TEST_F(PiggyBankRewardTest, AFullBankShowsTheFullTextAndItsAttachment) {
  // 1000 is the pack's coinMax, so the bank is full exactly at its limit. It is set before the
  // view is built, which then shows the full text in place of the total and plays the attachment
  // instead of the filling.
  prefs->MonetizationEventsData->SetPiggyBankCoin(1000);
  PiggyBankRewardController& view = MakeView();
  EXPECT_TRUE(view.fullText->gameObject().ActiveSelf());
  EXPECT_FALSE(view.totalText->gameObject().ActiveSelf());
  EXPECT_EQ(view.piggyBank->CurrentAnimationName(), "full_attach");
}

}  // namespace
}  // namespace tilvane::level
