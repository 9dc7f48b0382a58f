// The mission leagues' map button and popups of both generations, driven as the map drives them, with the
// map's side (its states, popup queue and tutorials) recorded by a stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/screens/MissionLeagueButtonController.h"
#include "live_events/screens/MissionLeagueLeaderboardRecordHelper.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenTemplates.h"
#include "live_events/screens/MissionLeagueScreenText.h"
#include "live_events/screens/MissionLeagueSmallPopups.h"
#include "live_events/screens/MissionLeagueLeaderboardTabController.h"
#include "live_events/screens/SquidGameMissionsTab.h"
#include "live_events/screens/NewSquidGameHintPopupController.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "platform/gui/Slider.h"
#include "storage/BinaryDate.h"
#include "app/config/DesignConfigs.h"
#include "platform/core/Log.h"
#include "storage/SettingsData.h"
#include "platform/device/Application.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/SquidGameData.h"
#include "storage/UserData.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using Gen = MissionLeagueGeneration;
using Phase = MissionLeagueScreenData::Phase;
using namespace std::chrono_literals;

// The map's side, as the screens ask for it.
struct MapFlow final : IMissionLeagueMapFlow {
  // The requests are only recorded, in order. No state is entered and no popup appears, so a test
  // that wants the next screen has to create it itself.
  void ChangeState(MissionLeagueMapState state) override { states.push_back(state); }
  void ShowPopup(MissionLeagueMapPopup popup) override { popups.push_back(popup); }
  // With an empty list no feature runs, which is how each test starts; a test adds the popup's
  // value to let a transition through.
  bool IsFeatureActive(MissionLeagueMapPopup popup) const override {
    for (auto active : activeFeatures)
      if (active == popup) return true;
    return false;
  }
  // The tutorial is due for one generation at a time, so tutorialDue alone does not start it in
  // the other league.
  bool HasTutorial(Gen generation) override { return tutorialDue && generation == tutorialGeneration; }
  // Keeps both callbacks without running them, so the test decides when the tutorial shows the
  // leaderboard and when it ends. The popup itself is not needed for that.
  void StartTutorial(MissionLeaguePopupController&, std::function<void()> showLeaderboard, std::function<void()> onEnd) override {
    tutorialShowLeaderboard = std::move(showLeaderboard);
    tutorialEnd = std::move(onEnd);
  }
  bool HasIconTutorial() override { return iconTutorialDue; }
  void StartIconTutorial() override { ++iconTutorials; }
  // Only notes that the league was asked to open again. A closing popup that calls this is
  // therefore not followed by a new one.
  void OpenEvent(Gen generation) override { opened.push_back(generation); }

  std::vector<MissionLeagueMapState> states;
  std::vector<MissionLeagueMapPopup> popups;
  std::vector<MissionLeagueMapPopup> activeFeatures;
  std::vector<Gen> opened;
  bool tutorialDue = false;
  Gen tutorialGeneration = Gen::First;
  std::function<void()> tutorialShowLeaderboard, tutorialEnd;
  bool iconTutorialDue = false;
  int iconTutorials = 0;
};

// Builds a reward for the places from minPosition to maxPosition, both included. Each picture name
// is the id plus a suffix of its own, so a sprite such as "phone_hud" tells both which reward was
// chosen and which of its pictures was used.
app::SquidGameLeaderboardReward Reward(std::string id, int minPosition, int maxPosition) {
  app::SquidGameLeaderboardReward reward;
  // The id is moved from here, so the names below have to be built from reward.rewardId.
  reward.rewardId = std::move(id);
  reward.minPosition = minPosition;
  reward.maxPosition = maxPosition;
  reward.iconImage = reward.rewardId + "_box";
  reward.startPopupPrizeImage = reward.rewardId + "_start";
  reward.infoPopupPrizeImage = reward.rewardId + "_info";
  reward.hudIConPrizeImage = reward.rewardId + "_hud";
  reward.hasLotteryPrize = true;
  reward.chance = 0.25f;
  reward.hasDefinitePrizeSubTitle = true;
  reward.rewardItems = {{app::ResourceType::Coin, 100}};
  return reward;
}

class MissionLeagueScreensTest : public ui::UIKitFixture {
 protected:
  // The order matters: templates first, then the bindings that refer to them, then Initialize, and
  // only after it the stored data in prefs. Derived fixtures run after all this and may change the
  // configs and prefs directly.
  MissionLeagueScreensTest() {
    RegisterMissionLeagueScreenTemplates(prefabs);
    // The player is put at level 20 below, past this limit, so the leagues are open unless a test
    // lowers the level.
    first.activeMinLevel = 10;
    // The ranges join without a gap and cover places 1 to 10, so a place such as 50 has no reward.
    // "coins" is both the reward of places 4 to 10 and the default one.
    first.rewards = {Reward("phone", 1, 1), Reward("watch", 2, 3), Reward("coins", 4, 10)};
    first.defaultRewardId = "coins";
    second = {};
    second.activeMinLevel = 10;
    // A copy: rewards that a derived fixture adds to the second league do not appear in the first.
    second.rewards = first.rewards;
    second.defaultRewardId = "coins";
    auto& c = container;
    c.Bind<app::SquidGameConfig>().FromInstance(first);
    c.Bind<app::NewSquidGameConfig>().FromInstance(second);
    c.Bind<app::BuildConfigs>().FromInstance(build);
    c.Bind<TournamentsData>().FromInstance(tournaments);
    c.Bind<IMissionLeagueMapFlow>().FromInstance(flow);
    c.Bind<SquidGameManager>().AsSingle();
    c.Bind<SquidGameTournamentManager>().AsSingle();
    c.Bind<SquidGameMissionsManager>().AsSingle();
    c.Bind<NewSquidGameManager>().AsSingle();
    c.Bind<NewSquidGameTournamentManager>().AsSingle();
    c.Bind<NewSquidGameMissionsManager>().AsSingle();
    c.Bind<SquidGameScreenData>().AsSingle();
    c.Bind<NewSquidGameScreenData>().AsSingle();
    c.BindFactory<SquidGamePreActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.squidGamePreActivationPopup);
    c.BindFactory<NewSquidGamePreActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGamePreActivationPopup);
    c.BindFactory<SquidGameActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.squidGameActivationPopup);
    c.BindFactory<NewSquidGameActivationPopupController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGameActivationPopup);
    c.BindFactory<SquidGameInfoPopupController::Factory>().FromComponentInNewTemplate(prefabs.squidGameInfoPopup);
    c.BindFactory<NewSquidGameInfoPopupController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGameInfoPopup);
    c.BindFactory<SquidGamePopupController::Factory>().FromComponentInNewTemplate(prefabs.squidGamePopup);
    c.BindFactory<NewSquidGamePopupController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGamePopup);
    c.BindFactory<NewSquidGameMissionCardController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGameMissionCard);
    c.BindFactory<NewSquidGameStaticMissionCardController::Factory>().FromComponentInNewTemplate(prefabs.newStaticSquidGameMissionCard);
    c.BindFactory<NewSquidGameHintPopupController::Factory>().FromComponentInNewTemplate(prefabs.newSquidGameHintPopup);
    c.BindFactory<SquidGameMissionCardController::Factory>().FromComponentInNewTemplate(prefabs.squidGameMissionCard);
    c.BindFactory<LeaderboardRecordController::Factory>().FromComponentInNewTemplate(prefabs.squidGameLeaderboardRecord);
    design.nameLength = 12;
    c.Bind<app::DesignConfigs>().FromInstance(design);
    c.BindFactory<ButtonFactory>().FromComponentInNewTemplate(SquidGameButtonPath);
    c.BindFactory<NewButtonFactory>().FromComponentInNewTemplate(NewSquidGameButtonPath);
    // Comes after the last binding and before the first use of prefs.
    Initialize();
    prefs->CoreGameData->SetCurrentLevel(20);
    // The start popup counts as not yet shown in both leagues, which the start popup tests rely on
    // when they check that the flag changes.
    for (auto* data : {&Data(Gen::First), &Data(Gen::Second)}) data->SetIsActivationPopupShown(false);
    prefs->SquidGameData->SetTitle("Squid");
    prefs->NewSquidGameData->SetTitle("New squid");
    prefs->SquidGameData->SetFirstReward({"phone", "Phone", {}});
    prefs->SquidGameData->SetSecondReward({"watch", "Watch", {}});
    // No configured reward has this id, so a picture for the third prize can only come from the
    // default reward.
    prefs->SquidGameData->SetThirdReward({"unknown", "Mug", {}});
    prefs->NewSquidGameData->SetFirstReward({"phone", "Phone", {}});
    // The second league's map button takes its picture from this prize, the first league's from
    // the first reward. Different ids keep the two apart.
    prefs->NewSquidGameData->SetGoldenLotteryReward({"watch", "Watch", {}});
  }
  ~MissionLeagueScreensTest() override {
    // The views unsubscribe from the managers when they go: they go first.
    for (auto& object : made)
      if (engine::GameObject* alive = object.Get()) harness.Engine().DestroyImmediate(*alive);
    // Popups that the views opened themselves, such as messages and questions, never passed
    // through Keep and are collected here.
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>())
      harness.Engine().DestroyImmediate(popup->gameObject());
  }

  // The two factories are types of their own so that the container can hold one binding for each
  // button.
  class ButtonFactory : public di::PlaceholderFactory<SquidGameButtonController*> {};
  class NewButtonFactory : public di::PlaceholderFactory<NewSquidGameButtonController*> {};

  // Both types are bound as singles, so repeated calls give the same object, and the managers
  // reached through it are the ones the screens use. What a test sets on them is what a view sees.
  MissionLeagueScreenData& Data(Gen generation) {
    if (generation == Gen::First) return container.Resolve<SquidGameScreenData>();
    return container.Resolve<NewSquidGameScreenData>();
  }
  BaseLiveEventManager& Manager(Gen generation) { return *Data(generation).Manager(); }
  MissionLeagueTournamentManager& Tournament(Gen generation) { return *Data(generation).Tournament(); }
  // At most one of the three flags is set, and Phase::None clears them all. Without notify a view
  // created afterwards simply starts in that phase; with it, views that are already open are told
  // of the change and react at once.
  void SetPhase(Gen generation, Phase phase, bool notify = false) {
    auto& data = Manager(generation).liveEventClientData;
    data.isPreActive = phase == Phase::PreActive;
    data.isActive = phase == Phase::Active;
    data.isPostActive = phase == Phase::PostActive;
    if (notify) Manager(generation).InvokeOnActivationStateChange();
  }
  // Remembers the view's object for the destructor and passes the view on. A null view is passed
  // on without being recorded. T is named by the caller, which also turns the concrete view into
  // the base class that both generations share.
  template <class T>
  T* Keep(T* view) {
    if (view) made.emplace_back(view->gameObject());
    return view;
  }
  // Returns the common base, so that one test body can run for both leagues. The other Make
  // functions work the same way. Callers then let at least one frame pass before they read the
  // view.
  MissionLeagueButtonController* MakeButton(Gen generation) {
    if (generation == Gen::First) return Keep<MissionLeagueButtonController>(container.Resolve<ButtonFactory>().Create());
    return Keep<MissionLeagueButtonController>(container.Resolve<NewButtonFactory>().Create());
  }
  MissionLeaguePreActivationPopupController* MakePreActivation(Gen generation) {
    if (generation == Gen::First)
      return Keep<MissionLeaguePreActivationPopupController>(container.Resolve<SquidGamePreActivationPopupController::Factory>().Create());
    return Keep<MissionLeaguePreActivationPopupController>(container.Resolve<NewSquidGamePreActivationPopupController::Factory>().Create());
  }
  MissionLeagueActivationPopupController* MakeActivation(Gen generation) {
    if (generation == Gen::First)
      return Keep<MissionLeagueActivationPopupController>(container.Resolve<SquidGameActivationPopupController::Factory>().Create());
    return Keep<MissionLeagueActivationPopupController>(container.Resolve<NewSquidGameActivationPopupController::Factory>().Create());
  }
  MissionLeaguePopupController* MakeMain(Gen generation) {
    if (generation == Gen::First)
      return Keep<MissionLeaguePopupController>(container.Resolve<SquidGamePopupController::Factory>().Create());
    return Keep<MissionLeaguePopupController>(container.Resolve<NewSquidGamePopupController::Factory>().Create());
  }
  // Finds the components by type in the engine, so it also sees popups that were opened by other
  // views and not by the test.
  template <class T>
  std::vector<T*> Open() {
    return harness.Engine().FindObjectsOfType<T>();
  }
  // True from the moment the close begins, while the object still exists. Tests therefore check it
  // directly after the action and only then let time run.
  static bool IsClosing(ui::PopupController& popup) { return popup.GetPopupUIController()->IsClosing(); }
  static bool Shown(gui::Button* button) { return button->gameObject().ActiveSelf(); }

  app::SquidGameConfig first;
  app::NewSquidGameConfig second;
  app::BuildConfigs build;
  app::DesignConfigs design;
  TournamentsData tournaments;
  MapFlow flow;
  // References that notice destruction, unlike plain pointers, since many views here close and go
  // before the test ends.
  std::vector<engine::Ref<engine::GameObject>> made;
};

constexpr Gen Generations[] = {Gen::First, Gen::Second};

TEST_F(MissionLeagueScreensTest, ABannedPlayersTapShowsOnlyTheBannedMessageInEveryPhase) {
  prefs->UserData->SetIsBannedFromLeaderBoard(true);
  for (Gen generation : Generations) {
    for (Phase phase : {Phase::PreActive, Phase::Active, Phase::PostActive}) {
      SCOPED_TRACE(::testing::Message() << "generation " << static_cast<int>(generation) << ", phase " << static_cast<int>(phase));
      // No notification is needed: the button is created afterwards and reads the phase when it
      // starts.
      SetPhase(generation, phase);
      MissionLeagueButtonController* button = MakeButton(generation);
      harness.RunFrames(2);
      button->OnClick();
      harness.RunFor(0.6);
      auto notices = Open<ui::MessagePopupController>();
      ASSERT_EQ(notices.size(), 1u);
      EXPECT_EQ(notices.front()->massageText->GetText(), "Your account has been suspended.");
      // Destroyed by hand so that the next of the six passes again finds exactly one message.
      harness.Engine().DestroyImmediate(notices.front()->gameObject());
      EXPECT_TRUE(Open<ui::ConfirmationPopupController>().empty());
    }
  }
  // Checked after both loops, so it covers all six combinations: the ban is looked at before
  // anything that the phase would do.
  EXPECT_TRUE(flow.states.empty()) << "no state change";
  EXPECT_TRUE(flow.popups.empty()) << "no popup";
}

// One button lives through all phases, so this also checks that it follows the notifications. A
// tap before the run asks for a popup; taps during and after it ask for the league's map state.
TEST_F(MissionLeagueScreensTest, TheButtonShowsItsPhaseAndEachPhasesTapLeadsToItsScreen) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    const auto state = generation == Gen::First ? MissionLeagueMapState::SquidGame : MissionLeagueMapState::NewSquidGame;
    // Set without a notification, since the button does not exist yet and hides itself when it
    // starts.
    SetPhase(generation, Phase::None);
    MissionLeagueButtonController* button = MakeButton(generation);
    harness.RunFrames(1);
    EXPECT_FALSE(button->gameObject().ActiveSelf()) << "hidden while the league does not run";
    SetPhase(generation, Phase::PreActive, true);
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    EXPECT_TRUE(button->preActiveMode->ActiveSelf());
    EXPECT_FALSE(button->activeMode->ActiveSelf());
    EXPECT_FALSE(button->postActiveMode->ActiveSelf());
    // The first league shows its first reward, the phone, the second its golden lottery reward,
    // the watch. Both use the picture meant for the map.
    EXPECT_EQ(button->domesticIconImages.front()->sprite, generation == Gen::First ? "phone_hud" : "watch_hud");

    flow.popups.clear();
    flow.states.clear();
    button->OnClick();
    ASSERT_EQ(flow.popups.size(), 1u);
    EXPECT_EQ(flow.popups.front(), Data(generation).PreActivationPopup());
    SetPhase(generation, Phase::Active, true);
    EXPECT_TRUE(button->activeMode->ActiveSelf());
    button->OnClick();
    ASSERT_EQ(flow.states.size(), 1u);
    EXPECT_EQ(flow.states.back(), state);
    SetPhase(generation, Phase::PostActive, true);
    // Without this flag the tap would lead to the error question of the next test and no state
    // would be recorded.
    Tournament(generation).IsLeaderboardDataFetched = true;
    button->OnClick();
    ASSERT_EQ(flow.states.size(), 2u);
    EXPECT_EQ(flow.states.back(), state);
  }
}

TEST_F(MissionLeagueScreensTest, APostActiveTapBeforeTheLeaderboardShowsTheErrorWhoseRetryEntersTheLeagueAfterTheUpdate) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    // The recorder is shared by both passes, so the first league's state must go before the second
    // is checked to open nothing.
    flow.states.clear();
    SetPhase(generation, Phase::PostActive);
    Tournament(generation).IsLeaderboardDataFetched = false;
    MissionLeagueButtonController* button = MakeButton(generation);
    harness.RunFrames(2);
    button->OnClick();
    harness.RunFor(0.6);
    auto questions = Open<ui::ConfirmationPopupController>();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front()->messageText->GetText(), "The leaderboard could not be loaded. Try again?");
    EXPECT_TRUE(flow.states.empty()) << "nothing opens before the retry";
    // The retry asks for an update and enters the league from its callback. Nothing sets the
    // fetched flag here, so the callback alone is enough.
    questions.front()->confirmButton->onClick.Invoke();
    // The update calls back at once here (the run's popup was never accepted): the overlay is down again.
    EXPECT_FALSE(events->IsLoading());
    ASSERT_EQ(flow.states.size(), 1u);
    EXPECT_EQ(flow.states.front(), Data(generation).EventState());
    // Gives the question time to close, so that the next pass counts only its own.
    harness.RunFor(1.0);
  }
}

TEST_F(MissionLeagueScreensTest, PreActivationTellsTheLevelOrTheTimeLeft) {
  // A level below 10 decides the text whatever the time left is. Otherwise a full day or more is
  // told in whole days, rounded down, so 2 days and 5 hours read 2 and exactly 24 hours read 1.
  // Below that the time is written with two digits each, as 05:07:09.
  struct Case {
    int level;
    std::chrono::seconds remaining;
    const char* text;
  } cases[] = {
      {5, 3600s, "{title} opens at level 10."},
      {20, 2 * 24h + 5h, "{title} starts in 2."},
      {20, 5h + 7min + 9s, "{title} starts in 05:07:09."},
      {20, 24h, "{title} starts in 1."},
  };
  for (Gen generation : Generations) {
    for (const Case& c : cases) {
      const std::string title = Data(generation).Title();
      std::string expected = c.text;
      // Every text begins with "{title}", which is 7 characters long, so this swaps the
      // placeholder for the league's own title.
      expected.replace(0, 7, title);
      SCOPED_TRACE(expected);
      prefs->CoreGameData->SetCurrentLevel(c.level);
      // Set before the popup is created, because its text is read after only two frames.
      Manager(generation).RemainingTime.SetValue(c.remaining);
      MissionLeaguePreActivationPopupController* popup = MakePreActivation(generation);
      harness.RunFrames(2);
      EXPECT_EQ(popup->titleText->GetText(), title);
      EXPECT_EQ(popup->descriptionText->GetText(), expected);
      harness.RunFor(0.6);  // past the buttons' repeated-tap guard
      popup->continueButton->onClick.Invoke();
      EXPECT_TRUE(IsClosing(*popup));
    }
  }
  EXPECT_TRUE(flow.states.empty()) << "closing the pre-activation popup does nothing else";
}

// The shown flag is the point here: leaving without start keeps it false and sends the map back to
// Default, while start sets it and enters the league. Setting it on a mere close would lose the
// offer for the rest of the run.
TEST_F(MissionLeagueScreensTest, TheStartPopupEntersTheLeagueOnlyAfterStartAndOtherwiseReturnsToTheMap) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    SetPhase(generation, Phase::Active);
    flow.states.clear();
    MissionLeagueActivationPopupController* closed = MakeActivation(generation);
    harness.RunFrames(2);
    EXPECT_EQ(closed->firstPrizeImage->sprite, "phone_start");
    closed->ClosePopup();
    EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::Default});
    EXPECT_FALSE(Data(generation).IsActivationPopupShown()) << "offered again next time";

    MissionLeagueActivationPopupController* started = MakeActivation(generation);
    harness.RunFrames(2);
    started->OnStartButtonClicked();
    EXPECT_TRUE(Data(generation).IsActivationPopupShown());
    // Only the last state is compared, as the closed popup has already recorded its Default.
    EXPECT_EQ(flow.states.back(), Data(generation).EventState());
  }
}

TEST_F(MissionLeagueScreensTest, ADueIconTutorialRunsInsteadOfTheSecondLeaguesMainPopup) {
  flow.iconTutorialDue = true;
  MissionLeagueActivationPopupController* popup = MakeActivation(Gen::Second);
  harness.RunFrames(2);
  EXPECT_EQ(popup->titleText->GetText(), "New squid");
  EXPECT_EQ(popup->descriptionText->GetText(), "Complete missions, earn gems and climb the leagues of New squid!");
  // Start still counts as accepted, so the shown flag is set, but the map goes to Default and the
  // icon tutorial begins there in place of the league.
  popup->OnStartButtonClicked();
  EXPECT_EQ(flow.iconTutorials, 1);
  EXPECT_TRUE(Data(Gen::Second).IsActivationPopupShown());
  EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::Default}) << "the league does not open";

  flow.states.clear();
  // The icon tutorial is still due, so this shows that the first league ignores it and opens as
  // usual.
  MissionLeagueActivationPopupController* firstGeneration = MakeActivation(Gen::First);
  harness.RunFrames(2);
  firstGeneration->OnStartButtonClicked();
  EXPECT_EQ(flow.iconTutorials, 1) << "the first generation has no icon tutorial";
  EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::SquidGame});
}

// Takes one popup from the active run into the results and a second one from the results to the
// end. The generations differ in one place only: when the run ends the first league's popup stays
// open, while the second league's closes and asks to be opened again.
TEST_F(MissionLeagueScreensTest, TheMainPopupFollowsTheRunsPhase) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    SetPhase(generation, Phase::Active);
    // Needed for the question below: with the data present the tab would switch at once.
    Tournament(generation).IsLeaderboardDataFetched = false;
    MissionLeaguePopupController* active = MakeMain(generation);
    harness.RunFrames(2);
    EXPECT_TRUE(active->IsGameTabShown());
    EXPECT_TRUE(Shown(active->gameTabButton));
    EXPECT_FALSE(Shown(active->claimRewardButton));

    // The leaderboard before it is fetched: the error, and the game tab stays.
    active->OnTabButtonClicked(false);
    harness.RunFor(0.6);
    auto questions = Open<ui::ConfirmationPopupController>();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(active->IsGameTabShown());
    // Set before the retry is pressed, because the update calls back within that press and the
    // leaderboard must count as fetched by then.
    Tournament(generation).IsLeaderboardDataFetched = true;
    questions.front()->confirmButton->onClick.Invoke();
    EXPECT_TRUE(active->IsLeaderboardTabShown()) << "the retry switches once the update calls back";
    // The button of the tab that is shown cannot be pressed, the other one can.
    EXPECT_FALSE(active->leaderboardTabButton->interactable);
    EXPECT_TRUE(active->gameTabButton->interactable);
    harness.RunFor(1.0);

    // The badge appears on a score update even though the leaderboard is the tab on screen at this
    // moment.
    Tournament(generation).ONUserScoreUpdate.Invoke();
    EXPECT_TRUE(active->leaderboardTabBadge->ActiveSelf());

    flow.states.clear();
    flow.opened.clear();
    SetPhase(generation, Phase::PostActive, true);
    if (generation == Gen::First) {
      EXPECT_FALSE(IsClosing(*active)) << "the first generation stays open into the results";
      // Closed by hand, so that only the popup created next is left to react to the end of the
      // run.
      active->ClosePopup();
      harness.RunFor(1.0);
    } else {
      EXPECT_TRUE(IsClosing(*active));
      // The request to open again comes only after the close has finished, so time has to pass
      // before it can be checked.
      harness.RunFor(1.0);
      EXPECT_EQ(flow.opened, std::vector{Gen::Second}) << "it opens again in its post-active form";
    }

    // Created in the post-active phase and with the data already fetched, so it starts on the
    // leaderboard.
    MissionLeaguePopupController* post = MakeMain(generation);
    harness.RunFrames(2);
    EXPECT_TRUE(post->IsLeaderboardTabShown());
    EXPECT_FALSE(Shown(post->gameTabButton)) << "no game tab after the run";

    flow.states.clear();
    SetPhase(generation, Phase::None, true);
    ASSERT_FALSE(flow.states.empty());
    EXPECT_TRUE(IsClosing(*post)) << "the run has finished";
    // Exactly one entry: the end of the run closes the popup and returns the map once, not once
    // for the event and again for the close.
    EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::Default});
    harness.RunFor(1.0);
  }
}

TEST_F(MissionLeagueScreensTest, TheTutorialsEndClosesThePopupAndOpensTheLeagueAgain) {
  flow.tutorialDue = true;
  flow.tutorialGeneration = Gen::First;
  SetPhase(Gen::First, Phase::Active);
  Tournament(Gen::First).IsLeaderboardDataFetched = true;
  MissionLeaguePopupController* popup = MakeMain(Gen::First);
  harness.RunFrames(2);
  // Stops the test here if the popup did not start the tutorial, since calling an empty
  // std::function throws.
  ASSERT_TRUE(flow.tutorialShowLeaderboard);
  // The tutorial may switch the tab itself. The data was marked as fetched above, so no question
  // gets in the way.
  flow.tutorialShowLeaderboard();
  EXPECT_TRUE(popup->IsLeaderboardTabShown());
  // The end only starts the close. The league is asked to open again when the close is through,
  // which is why opened is empty first and filled a second later.
  flow.tutorialEnd();
  EXPECT_TRUE(IsClosing(*popup));
  EXPECT_TRUE(flow.opened.empty()) << "not before the close has finished";
  harness.RunFor(1.0);
  EXPECT_EQ(flow.opened, std::vector{Gen::First});
}

// Three ways out of the popup, each with a popup of its own. The feature sets the map's state or
// shows its popup, so the close that follows must not add a Default that would undo it.
TEST_F(MissionLeagueScreensTest, FeatureTransitionsLeaveWithoutReturningTheMapToDefault) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    SetPhase(generation, Phase::Active);
    flow.states.clear();
    flow.popups.clear();
    flow.activeFeatures = {};
    MissionLeaguePopupController* popup = MakeMain(generation);
    harness.RunFrames(2);
    // An inactive feature must leave the popup alone, as closing it would drop the player on the
    // map with nothing opened.
    popup->OpenSeasonPassPopup();
    EXPECT_FALSE(IsClosing(*popup)) << "an inactive pass: nothing happens";
    EXPECT_TRUE(flow.popups.empty());

    flow.activeFeatures = {MissionLeagueMapPopup::SeasonPass};
    popup->OpenSeasonPassPopup();
    EXPECT_EQ(flow.popups, std::vector{MissionLeagueMapPopup::SeasonPass});
    EXPECT_TRUE(IsClosing(*popup));
    // A state recorded by the close would show up only during this second, so the check has to
    // come after it.
    harness.RunFor(1.0);
    EXPECT_TRUE(flow.states.empty()) << "the map stays where the pass's popup put it";

    MissionLeaguePopupController* toLevel = MakeMain(generation);
    harness.RunFrames(2);
    toLevel->OpenPreLevel();
    // The state is recorded by the call itself, before the popup has gone.
    EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::LevelStatus});
    harness.RunFor(1.0);

    flow.states.clear();
    MissionLeaguePopupController* toShop = MakeMain(generation);
    harness.RunFrames(2);
    toShop->OpenShopPopup();
    // The shop is the exception that does need Default, since it opens from the map. The count
    // after the close shows that no second Default follows.
    EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::Default}) << "once, before the shop";
    harness.RunFor(1.0);
    EXPECT_EQ(flow.states.size(), 1u);
  }
}

TEST_F(MissionLeagueScreensTest, ClaimAndInfoFadeThePopupOutAndBackIn) {
  SetPhase(Gen::First, Phase::Active);
  // Set before the popups are created: the info popup builds its subtitle from the 3 and its list
  // title from the 2.
  prefs->SquidGameData->SetDefinitePrize(3);
  prefs->SquidGameData->SetWeekNumber(2);
  MissionLeaguePopupController* popup = MakeMain(Gen::First);
  harness.RunFor(1.0);  // the entrance has faded in
  popup->OnInfoButtonClicked();
  // Half a second is enough for the fade. The popup stays alive and transparent behind the info
  // popup, ready to be faded in again.
  harness.RunFor(0.5);
  EXPECT_NEAR(popup->canvasGroup->alpha, 0.0f, 1e-4f);
  auto infos = Open<SquidGameInfoPopupController>();
  ASSERT_EQ(infos.size(), 1u);
  harness.RunFrames(2);
  EXPECT_EQ(infos.front()->subtitleText->GetText(), "3 definite prizes this season");
  EXPECT_EQ(infos.front()->listTitleText->GetText(), "Prizes of week 2");
  EXPECT_EQ(infos.front()->firstRewardImage->sprite, "phone_info");
  EXPECT_EQ(infos.front()->thirdRewardImage->sprite, "coins_info") << "an unknown prize shows the default reward's picture";
  // Closing the info popup is what brings the main popup back; the test does nothing else to it.
  infos.front()->ClosePopup();
  harness.RunFor(0.5);
  EXPECT_NEAR(popup->canvasGroup->alpha, 1.0f, 1e-4f);
}

TEST_F(MissionLeagueScreensTest, TheVideoButtonOpensOnlyAnAbsoluteWebAddress) {
  // To open, an address needs http or https in either letter case, written out, and a host after
  // it. An empty host, a user name before the host, a space, a missing scheme or another scheme is
  // refused.
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://video.example.com/league", true},
      {"HTTP://video.example.com/a?b=c", true},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"mailto:someone@example.com", false},
      {"//video.example.com", false},
      {"https://", false},
      {"https://user@evil.example.com/", false},
      {"https://video.example.com/a b", false},
      {"intent://open#Intent;end", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableVideoUrl(c.url), c.opens) << c.url;

  for (Gen generation : Generations) {
    // One accepted and one refused address are enough here, since the full list was tried on the
    // function above. This part shows that both info popups ask it before they open anything.
    for (const Case& c : {cases[0], cases[3]}) {
      // The list of opened addresses grows over the passes, so only the difference tells what this
      // press did.
      const std::size_t before = device::Application::OpenedURLs().size();
      if (generation == Gen::First) {
        prefs->SquidGameData->SetVideoUrl(c.url);
      } else {
        prefs->NewSquidGameData->SetVideoUrl(c.url);
      }
      MissionLeagueInfoPopupController* info =
          generation == Gen::First
              ? Keep<MissionLeagueInfoPopupController>(container.Resolve<SquidGameInfoPopupController::Factory>().Create())
              : Keep<MissionLeagueInfoPopupController>(container.Resolve<NewSquidGameInfoPopupController::Factory>().Create());
      harness.RunFrames(2);
      info->OnVideoButtonClicked();
      EXPECT_EQ(device::Application::OpenedURLs().size(), before + (c.opens ? 1u : 0u)) << c.url;
    }
  }
}

TEST_F(MissionLeagueScreensTest, TheRecordHelpersAnswerFromTheRewardOfThePlaceAndEmptyWithout) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    // Place 5 lies in the range 4 to 10 of the "coins" reward, which gives the box picture, the
    // items and the chance of 0.25 below.
    const MissionLeagueLeaderboardRecordHelper helper(&Data(generation));
    EXPECT_TRUE(helper.HasPrizeBadge());
    EXPECT_EQ(helper.GetRewards(5), (std::vector<app::ShopItem>{{app::ResourceType::Coin, 100}}));
    EXPECT_EQ(helper.GetRewardBoxSprite(5), "coins_box");
    EXPECT_TRUE(helper.HasLotteryPrize(5));
    EXPECT_FLOAT_EQ(helper.GetPrizeChance(5), 0.25f);
    // The subtitle comes from the run's stored prizes, matched by the reward's id: place 1 gives
    // "phone", stored with the name "Phone". Place 4 gives "coins", which no stored prize has, so
    // the subtitle is empty although the reward has its subtitle flag set.
    EXPECT_EQ(helper.GetDefinitePrizeSubtitle(1), "Phone");
    EXPECT_EQ(helper.GetDefinitePrizeSubtitle(4), "");

    // A place no reward covers.
    EXPECT_TRUE(helper.GetRewards(50).empty());
    EXPECT_FALSE(helper.IsRewardOnlyDescription(50));
    EXPECT_EQ(helper.GetRewardOnlyDescription(50), "");
    EXPECT_EQ(helper.GetRewardBoxSprite(50), "");
    EXPECT_FALSE(helper.HasLotteryPrize(50));
    EXPECT_FALSE(helper.HasDefinitePrize(50));
    // With no reward the chance is -1, which cannot be confused with a real chance of 0.
    EXPECT_FLOAT_EQ(helper.GetPrizeChance(50), -1.0f);
    EXPECT_FALSE(helper.HasDefinitePrizeSubtitle(50));
  }
}

// ---- the first league's game tab

app::SquidGameMission MissionOf(app::SquidGameMissionType type, int target, bool disappear = false) {
  // The missions differ only in type, target and whether they disappear; the points are the same
  // 10 for each.
  app::SquidGameMission mission;
  mission.type = type;
  mission.targetAmount = target;
  mission.rewardPoints = 10;
  mission.disappearWhenDone = disappear;
  mission.localizedTitle.defaultValue = "Win {0} levels";
  mission.icon = "league_icon";
  return mission;
}

// The done flag is separate from the value. A state with 3 of 3 and done left false is therefore a
// mission that has reached its target but has not been submitted, which is what opening its card
// takes care of.
storage::SquidGameMissionState StateOf(app::SquidGameMissionType type, int value, bool done = false) {
  storage::SquidGameMissionState state;
  state.type = type;
  state.value = value;
  state.isDone = done;
  return state;
}

// Sets up a running first league with six missions of which three are offered at a time. Mission
// states are passed by each test in the order of the missions, so index 0 is the wins mission in
// both lists.
class SquidGameTabsTest : public MissionLeagueScreensTest {
 protected:
  using T = app::SquidGameMissionType;
  SquidGameTabsTest() {
    first.numberOfSimultaneousMissions = 3;
    // Only the wins mission disappears when done. The others keep their target of 5, so small
    // values leave them unfinished.
    first.missions = {MissionOf(T::Wins, 3, true), MissionOf(T::CollectCoins, 5), MissionOf(T::WinsInARow, 5),
                      MissionOf(T::LevelPlay, 5), MissionOf(T::Purchase, 5), MissionOf(T::CatEvent, 5)};
    auto& data = *prefs->SquidGameData;
    // The week's missions are indices into first.missions, here all six in their own order, so the
    // first three offered are wins, coins and wins in a row.
    data.SetMissions({0, 1, 2, 3, 4, 5});
    data.LiveEventClientData().isActive = true;
    data.SetWeekNumber(2);
    data.SetTotalWeeks(4);
    // Keeps the tutorial from taking part in these tests.
    data.SetIsTutorialDone(true);
    SetPhase(Gen::First, Phase::Active);
  }
  SquidGamePopupMainTabController& GameTab(MissionLeaguePopupController& popup) {
    return *popup.gameTab->GetComponent<SquidGamePopupMainTabController>();
  }
  // Lists only cards that exist and are active, in the order of the tab, so a card that has been
  // hidden does not count as offered.
  std::vector<T> CardTypes(SquidGamePopupMainTabController& tab) {
    std::vector<T> types;
    for (auto* card : tab.Cards())
      if (card && card->gameObject().ActiveSelf()) types.push_back(card->Mission()->type);
    return types;
  }
};

// The two done missions, purchase and cat event, lie outside the three offered ones and still
// light two marks. The marks count how many are done; they do not stand for the missions at their
// positions.
TEST_F(SquidGameTabsTest, StepMarksCountTheWeeksDoneMissionsOnTheFirstOffered) {
  prefs->SquidGameData->SetMissionsState({StateOf(T::Wins, 0), StateOf(T::CollectCoins, 0), StateOf(T::WinsInARow, 0),
                                          StateOf(T::LevelPlay, 0), StateOf(T::Purchase, 5, true),
                                          StateOf(T::CatEvent, 5, true)});
  prefs->SquidGameData->SetScore(40);
  MissionLeaguePopupController* popup = MakeMain(Gen::First);
  harness.RunFrames(3);
  SquidGamePopupMainTabController& tab = GameTab(*popup);
  EXPECT_EQ(tab.scoreText->GetText(), "40");
  EXPECT_EQ(tab.descriptionText->GetText(), "Week 2 of 4");
  ASSERT_EQ(tab.Checkmarks().size(), 3u) << "one mark per mission of the first three";
  // A mark's first child is the picture that is switched on, so marks 0 and 1 are lit and mark 2
  // is not.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(tab.Checkmarks()[i]->transform().Children().front()->gameObject().ActiveSelf(), i < 2) << "mark " << i;
  EXPECT_EQ(CardTypes(tab), (std::vector{T::Wins, T::CollectCoins, T::WinsInARow}));
}

TEST_F(SquidGameTabsTest, CompletingADisappearingMissionFliesItsPointsAndShowsTheNextOffered) {
  // The wins mission stands at its target of 3 but is not done yet, so opening the tab completes
  // it. The coins mission has 1 of 5, progress without completion.
  prefs->SquidGameData->SetMissionsState({StateOf(T::Wins, 3), StateOf(T::CollectCoins, 1), StateOf(T::WinsInARow, 0),
                                          StateOf(T::LevelPlay, 0), StateOf(T::Purchase, 0), StateOf(T::CatEvent, 0)});
  MissionLeaguePopupController* popup = MakeMain(Gen::First);
  harness.RunFrames(3);
  SquidGamePopupMainTabController& tab = GameTab(*popup);
  ASSERT_EQ(CardTypes(tab), (std::vector{T::Wins, T::CollectCoins, T::WinsInARow}));
  // Taken before the cards are rebuilt and used only up to then. After the longer wait below this
  // card may be gone.
  SquidGameMissionCardController* wins = tab.Cards().front();
  harness.RunFor(0.7);  // the slider has filled and the progress is submitted
  EXPECT_TRUE(prefs->SquidGameData->MissionsState()[0].isDone);
  EXPECT_TRUE(wins->checkmark->ActiveSelf());
  harness.RunFor(3.0);  // the points have flown in, the card has faded out and the cards are rebuilt
  // The tab's own score follows the flying points, so it matches the stored one only after they
  // have landed.
  EXPECT_EQ(tab.CurrentScore(), prefs->SquidGameData->Score());
  EXPECT_GT(tab.CurrentScore(), 0);
  // With wins gone, the two other cards move up and level play, the fourth mission, fills the free
  // place.
  EXPECT_EQ(CardTypes(tab), (std::vector{T::CollectCoins, T::WinsInARow, T::LevelPlay}));
  EXPECT_EQ(prefs->SquidGameData->MissionsState()[1].submitted, 1) << "the other card submitted what it showed";
}

TEST_F(SquidGameTabsTest, ACardWithoutAStateLogsAndRemovesItself) {
  prefs->SquidGameData->SetMissionsState({});
  // Has to exist before the card starts, as it can only hold what is logged from here on.
  core::LogCapture log;
  auto* card = Keep(container.Resolve<SquidGameMissionCardController::Factory>().Create({}, &first.missions[1]));
  // The card destroys its own object, so after the frames below the plain pointer must not be
  // used. This reference still tells whether the object lives.
  engine::Ref<engine::GameObject> object(card->gameObject());
  harness.RunFrames(2);
  EXPECT_TRUE(log.Contains("Mission state is null and card is destroyed"));
  EXPECT_FALSE(object.IsAlive());
}

TEST_F(SquidGameTabsTest, CardButtonsLeadToTheirFeaturesAndStaticMissionsAct) {
  // The flags are set before any card is created, since a card decides on its button when it
  // starts.
  first.missions[5].isStatic = true;  // the cat event's card has a button
  first.missions[4].isStatic = true;  // and the purchase's
  prefs->SquidGameData->SetMissionsState({StateOf(T::Wins, 0), StateOf(T::CollectCoins, 0), StateOf(T::WinsInARow, 0),
                                          StateOf(T::LevelPlay, 0), StateOf(T::Purchase, 0), StateOf(T::CatEvent, 0)});
  MissionLeaguePopupController* popup = MakeMain(Gen::First);
  harness.RunFrames(3);
  // Creates a card outside the tab and without a state of its own, so the popup it should close
  // has to be assigned by hand before its button is pressed.
  auto card = [&](int index) {
    return Keep(container.Resolve<SquidGameMissionCardController::Factory>().Create({}, &first.missions[static_cast<std::size_t>(index)]));
  };
  SquidGameMissionCardController* cat = card(5);
  cat->popupController = popup;
  harness.RunFrames(2);
  EXPECT_TRUE(cat->buttonObject->ActiveSelf()) << "a static mission shows its button";
  // activeFeatures is still empty, so the press must neither show a popup nor close the league.
  cat->OnButtonClick();
  EXPECT_FALSE(IsClosing(*popup)) << "the cat event does not run: nothing happens";
  flow.activeFeatures = {MissionLeagueMapPopup::CatSaga};
  cat->OnButtonClick();
  EXPECT_EQ(flow.popups, std::vector{MissionLeagueMapPopup::CatSaga});
  EXPECT_TRUE(IsClosing(*popup));
  harness.RunFor(1.0);
  EXPECT_TRUE(flow.states.empty()) << "the transition never returns the map to Default";

  // The first popup has closed, and its card pointed to it, so the purchase card gets a new one.
  MissionLeaguePopupController* shop = MakeMain(Gen::First);
  harness.RunFrames(3);
  SquidGameMissionCardController* purchase = card(4);
  purchase->popupController = shop;
  harness.RunFrames(2);
  // The purchase button needs no active feature. It takes the same way as the popup's shop button
  // and records a single Default.
  purchase->OnButtonClick();
  EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::Default}) << "the shop opens from the map";
  SquidGameMissionCardController* coins = card(1);
  harness.RunFrames(2);
  EXPECT_FALSE(coins->buttonObject->ActiveSelf()) << "a mission that is not static has no button";
}

// ---- the leaderboard tabs

LeaderboardUserData Line(int ranking, std::string id, std::string score = "10", bool owner = false,
                         std::string metadata = R"({"nickname":"Peer","avatarUrl":"3"})") {
  // By default a line is a peer with a score of 10 and readable metadata, so a test names only
  // what it is about. The score is text, and "0" matters: such a line is shown without a place.
  LeaderboardUserData line;
  line.Ranking = ranking;
  line.Id = std::move(id);
  line.MedalAmount = std::move(score);
  line.IsOwnerRecord = owner;
  line.Metadata = std::move(metadata);
  return line;
}

// Fills the fetched leaderboard first and opens the popup second. The results phase makes the
// popup start on its leaderboard tab, and the tab builds its rows from what is there at that
// moment.
class LeaderboardTabTest : public MissionLeagueScreensTest {
 protected:
  LeaderboardTabTest() {
    prefs->SquidGameData->SetIsTutorialDone(true);
    prefs->NewSquidGameData->SetIsTutorialDone(true);
    // Differs from the nickname "Peer" in the lines' metadata, so the owner's row shows whether
    // the name came from the player's settings.
    prefs->SettingsData->SetPlayerName("Me");
    // Both leagues get the same limits, 3 top lines and 2 around the owner, so that one expected
    // list fits both.
    for (app::TournamentSpecs* specs : {&first.tournamentSpecs, &second.tournamentSpecs}) {
      specs->topRecords = 3;
      specs->recordsAroundOwner = 2;
    }
  }
  // Gives a reference to the bound data, so a test writes straight into what the tab will read.
  TournamentLeaderboard& Board(Gen generation) {
    return generation == Gen::First ? tournaments.SquidGame : tournaments.NewSquidGame;
  }
  // The board has to be filled before this call, because lines added later do not reach a tab that
  // has its rows. Each call opens a new popup and returns that popup's tab.
  MissionLeagueLeaderboardTabController& Tab(Gen generation) {
    SetPhase(generation, Phase::PostActive);
    Tournament(generation).IsLeaderboardDataFetched = true;
    MissionLeaguePopupController* popup = MakeMain(generation);
    harness.RunFrames(3);
    return *popup->leaderboardTab->GetComponent<MissionLeagueLeaderboardTabController>();
  }
  // Reads the rank from the row's data, not from its text, so a row that shows "-" still gives its
  // number here.
  static std::vector<int> Ranks(const std::vector<LeaderboardRecordController*>& rows) {
    std::vector<int> ranks;
    for (auto* row : rows) ranks.push_back(row->UserData().Ranking);
    return ranks;
  }
};

TEST_F(LeaderboardTabTest, AnOwnerNearTheTopSeesOneMergedListAndFurtherDownTwoSections) {
  for (Gen generation : Generations) {
    SCOPED_TRACE(static_cast<int>(generation));
    // Ranked 5: the around-owner lines repeat rank 3 and the id of rank 2; one line has no place yet.
    Board(generation).TopPlayerRecords = std::vector{Line(2, "b"), Line(1, "a"), Line(3, "c")};
    Board(generation).RecordsAroundOwner =
        std::vector{Line(3, "x"), Line(4, "b"), Line(-1, "new", "0"), Line(5, "me", "40", true)};
    Board(generation).UserRecord = Line(5, "me", "40", true);
    MissionLeagueLeaderboardTabController& near = Tab(generation);
    // The top lines come unsorted and are put in order. From the lines around the owner, rank 3 is
    // dropped because that place is taken and id "b" because that player is already listed. Rank 5
    // is added, and the line with -1 goes last despite its lower number.
    EXPECT_EQ(Ranks(near.TopRecords()), (std::vector{1, 2, 3, 5, -1}));
    EXPECT_TRUE(near.AroundOwnerRecords().empty());
    EXPECT_FALSE(near.aroundOwnerSection->ActiveSelf());
    ASSERT_NE(near.OwnerRecord(), nullptr);
    // Besides the row in the list there are two more copies of the owner's row, one for the top
    // and one for the bottom.
    EXPECT_NE(near.OwnerTopCopyRecord(), nullptr);
    EXPECT_NE(near.OwnerBottomCopyRecord(), nullptr);
    EXPECT_EQ(near.OwnerRecord()->ShownName(), "Me");
    EXPECT_EQ(near.TopRecords().back()->rankText->GetText(), "-") << "no place yet";
    EXPECT_EQ(near.FirstRankRecord(), near.TopRecords().front());

    // Ranked 50.
    Board(generation).RecordsAroundOwner = std::vector{Line(49, "y"), Line(50, "me", "1", true), Line(51, "z", "0")};
    Board(generation).UserRecord = Line(50, "me", "1", true);
    // Places 49 to 51 do not join up with the top three, so they go into a section of their own.
    // The earlier popup still exists, which is why the new tab has a name of its own.
    MissionLeagueLeaderboardTabController& far = Tab(generation);
    EXPECT_EQ(Ranks(far.TopRecords()), (std::vector{1, 2, 3}));
    EXPECT_EQ(Ranks(far.AroundOwnerRecords()), (std::vector{49, 50, 51}));
    EXPECT_TRUE(far.aroundOwnerSection->ActiveSelf());
    // Its rank stays 51 in the data, as the list above shows; only the text changes.
    EXPECT_EQ(far.AroundOwnerRecords().back()->rankText->GetText(), "-") << "a score of 0 has no place";
  }
}

TEST_F(LeaderboardTabTest, PeersNamesArePlainTextAndBrokenMetadataGivesTheDefaultName) {
  Board(Gen::First).TopPlayerRecords =
      std::vector{Line(1, "a", "9", false, R"({"nickname":"<b>Boss</b>","avatarUrl":"http://evil.example/x.png"})"),
                  Line(2, "b", "8", false, "{not json")};
  // An empty list is a board that was fetched and has nobody around the owner, so only the top
  // lines make rows.
  Board(Gen::First).RecordsAroundOwner = std::vector<LeaderboardUserData>{};
  MissionLeagueLeaderboardTabController& tab = Tab(Gen::First);
  ASSERT_EQ(tab.TopRecords().size(), 2u);
  EXPECT_EQ(tab.TopRecords()[0]->nameText->GetText(), "<b>Boss</b>");
  // A name comes from another player, so its tags must be shown as letters and not be applied as
  // formatting.
  EXPECT_TRUE(tab.TopRecords()[0]->nameText->IsPlainText()) << "shown as it stands";
  // Metadata that cannot be parsed costs the row its name only. The row is still made, so the list
  // keeps its length and order.
  EXPECT_EQ(tab.TopRecords()[1]->ShownName(), "Player");
}

TEST_F(LeaderboardTabTest, OneBubbleIsOpenAtATimeAndAPressClosesIt) {
  Board(Gen::Second).TopPlayerRecords = std::vector{Line(1, "a"), Line(2, "b"), Line(3, "c")};
  Board(Gen::Second).RecordsAroundOwner = std::vector<LeaderboardUserData>{};
  MissionLeagueLeaderboardTabController& tab = Tab(Gen::Second);
  ASSERT_EQ(tab.TopRecords().size(), 3u);
  // The tab keeps track of the open bubble, so a request from the second row closes the first
  // row's bubble before a press anywhere closes the second.
  tab.HandlePresentBubbleOpeningRequest(*tab.TopRecords()[0]);
  EXPECT_TRUE(tab.TopRecords()[0]->IsBubbleOpen());
  tab.HandlePresentBubbleOpeningRequest(*tab.TopRecords()[1]);
  EXPECT_FALSE(tab.TopRecords()[0]->IsBubbleOpen());
  EXPECT_TRUE(tab.TopRecords()[1]->IsBubbleOpen());
  events->InvokeOnPointerDown();
  EXPECT_FALSE(tab.TopRecords()[1]->IsBubbleOpen());
}

TEST_F(LeaderboardTabTest, ATabOpenedBeforeTheLeaderboardCameBuildsItsRowsWhenTheFetchEndsAndOnlyOnce) {
  // The fetched flag is left unset here, unlike in Tab, so the popup opens with a leaderboard tab
  // that waits for the data.
  SetPhase(Gen::Second, Phase::PostActive);
  MissionLeaguePopupController* popup = MakeMain(Gen::Second);
  harness.RunFrames(3);
  auto& tab = *popup->leaderboardTab->GetComponent<MissionLeagueLeaderboardTabController>();
  EXPECT_TRUE(tab.TopRecords().empty()) << "nothing fetched yet";

  Board(Gen::Second).TopPlayerRecords = std::vector{Line(1, "a"), Line(2, "b")};
  Board(Gen::Second).RecordsAroundOwner = std::vector<LeaderboardUserData>{};
  // The flag is set before the event, so that the tab finds the data ready when it is told of it.
  Tournament(Gen::Second).IsLeaderboardDataFetched = true;
  Tournament(Gen::Second).OnLeaderboardDataFetched.Invoke();
  EXPECT_EQ(Ranks(tab.TopRecords()), (std::vector{1, 2}));

  // A third line and a second event change nothing: the rows are made once, so the list does not
  // shift under the player while it is open.
  Board(Gen::Second).TopPlayerRecords = std::vector{Line(1, "a"), Line(2, "b"), Line(3, "c")};
  Tournament(Gen::Second).OnLeaderboardDataFetched.Invoke();
  EXPECT_EQ(Ranks(tab.TopRecords()), (std::vector{1, 2})) << "the tab shows the data of its opening";

  // A tab that stayed subscribed would be called after its destruction by the event below.
  harness.Engine().DestroyImmediate(popup->gameObject());
  Tournament(Gen::Second).OnLeaderboardDataFetched.Invoke();  // nobody listens any more
}

// ---- the second league's missions tab

app::NewSquidGameLeague League(app::SquidLeagueType type, int minScore, int maxScore) {
  // Both score limits belong to the league, so the next one has to begin at maxScore + 1.
  app::NewSquidGameLeague league;
  league.leagueType = type;
  league.minScore = minScore;
  league.maxScore = maxScore;
  league.leftSideOfProgressBarText.defaultValue = "{0} to go";
  league.rightSideOfProgressBarText.defaultValue = "Win {0}";
  return league;
}

// Sets up a running second league with two daily sets of two missions, three leagues that follow
// one another and a lottery prize for each. A test chooses the day, sets scores and then opens the
// popup, which reads them as it starts.
class NewSquidGameTabTest : public MissionLeagueScreensTest {
 protected:
  using T = app::SquidGameMissionType;
  NewSquidGameTabTest() {
    second.numberOfSimultaneousMissions = 3;
    // The day's bar is full at 5 and then grants 7 gems, as the daily bar test traces.
    second.dailyProgressBar = {7, 5};
    second.missions = {MissionOf(T::Wins, 3, true), MissionOf(T::CatEvent, 5), MissionOf(T::CollectCoins, 5),
                       MissionOf(T::LevelPlay, 5)};
    // The id equals the index, so the sets {0, 1} and {2, 3} can be read as positions in this
    // list.
    for (std::size_t i = 0; i < second.missions.size(); ++i) second.missions[i].missionId = static_cast<int>(i);
    second.missionSets = {app::MissionSet{{0, 1}}, app::MissionSet{{2, 3}}};
    second.leagues = {League(app::SquidLeagueType::Bronze, 0, 299), League(app::SquidLeagueType::Silver, 300, 600),
                      League(app::SquidLeagueType::Golden, 601, 100000)};
    // The lottery prizes use place 0, which no player on the leaderboard has, so they are found by
    // id and never as the reward of a place.
    second.rewards.push_back(Reward("bronzeLottery", 0, 0));
    second.rewards.push_back(Reward("silverLottery", 0, 0));
    second.rewards.push_back(Reward("goldenLottery", 0, 0));
    auto& data = *prefs->NewSquidGameData;
    data.LiveEventClientData().isActive = true;
    data.SetIsTutorialDone(true);
    data.SetLastScoreCachedTime(storage::BinaryDate::LocalNow());
    data.SetBronzeLotteryReward({"bronzeLottery", "Bronze", {}});
    data.SetSilverLotteryReward({"silverLottery", "Silver", {}});
    data.SetGoldenLotteryReward({"goldenLottery", "Golden", {}});
    SetPhase(Gen::Second, Phase::Active);
  }
  // Makes one set the only day. The ids follow from the position and the set, as each set holds
  // two missions: for set 1 they are 0 + 2 and 1 + 2, which matches {2, 3}. The states are moved
  // away only after the loop that uses their addresses.
  void Day(int set, std::vector<storage::SquidGameMissionState> states) {
    for (auto& state : states) state.missionId = static_cast<int>(&state - states.data()) + set * 2;
    prefs->NewSquidGameData->SetDailyMissionSetsIndices({set});
    prefs->NewSquidGameData->SetDailyMissionsStates({storage::DailyMissionsState{std::move(states)}});
  }
  // Hides the base fixture's Open<T>, so tests of this class search the engine directly when they
  // look for other popups. The popup is also remembered, so that its other parts can be reached.
  NewSquidGamePopupMainTabController& Open() {
    MissionLeaguePopupController* popup = MakeMain(Gen::Second);
    harness.RunFrames(3);
    popups.push_back(popup);
    return *popup->gameTab->GetComponent<NewSquidGamePopupMainTabController>();
  }
  // Looks in the popup opened last, so Open has to be called first.
  NewSquidGameLeagueSliderController& LeagueSlider() {
    return *popups.back()->gameTab->GetComponentInChildren<NewSquidGameLeagueSliderController>();
  }
  // Only the last entry is meant to be used. Earlier popups may have closed, and these plain
  // pointers would not show it.
  std::vector<MissionLeaguePopupController*> popups;
};

TEST_F(NewSquidGameTabTest, ADayWithoutAvailableMissionsShowsItsTextAndNothingProgresses) {
  // The wins mission is done and gone; the cat event does not run.
  Day(0, {StateOf(T::Wins, 3, true), StateOf(T::CatEvent, 0)});
  // Leftover ids from before, which opening the tab has to replace with the empty list. If they
  // stayed, the progress below would be counted for missions nobody can see.
  prefs->NewSquidGameData->SetActiveMissionsIds({0, 1});
  NewSquidGamePopupMainTabController& tab = Open();
  EXPECT_TRUE(tab.Cards().empty());
  EXPECT_TRUE(tab.noDailyMissionsAvailableText->gameObject().ActiveSelf());
  EXPECT_TRUE(prefs->NewSquidGameData->ActiveMissionsIds().empty());
  // Only the second league's screen data has this manager, and Data(Gen::Second) resolves exactly
  // that type, so the cast holds.
  auto* missions = static_cast<NewSquidGameScreenData&>(Data(Gen::Second)).MissionsManager();
  missions->HandleMissionProgression(T::Wins, 1);
  missions->HandleMissionProgression(T::CatEvent, 1);
  const auto& states = prefs->NewSquidGameData->DailyMissionsStates().front().dayMissionStates;
  // Both values stay as Day set them: the done mission is not counted on to 4, and the cat event
  // gets nothing while its event does not run.
  EXPECT_EQ(states[0].value, 3);
  EXPECT_EQ(states[1].value, 0);
}

TEST_F(NewSquidGameTabTest, TheDaysCardsAreTheMissionsThatProgress) {
  Day(1, {StateOf(T::CollectCoins, 2), StateOf(T::LevelPlay, 0)});
  NewSquidGamePopupMainTabController& tab = Open();
  ASSERT_EQ(tab.Cards().size(), 2u);
  EXPECT_FALSE(tab.noDailyMissionsAvailableText->gameObject().ActiveSelf());
  // The tab writes the ids of the cards it shows. Ids 2 and 3 come from set 1, and progress is
  // counted for these.
  EXPECT_EQ(prefs->NewSquidGameData->ActiveMissionsIds(), (std::vector{2, 3}));
  EXPECT_EQ(tab.Checkmarks().size(), 2u);
}

// The bar goes from the score last seen, 2 / 5 = 0.4, to the present one, 5 / 5 = 1. Only when it
// arrives are the 7 gems added, from 100 to 107, while the text shows 5/5 from the start.
TEST_F(NewSquidGameTabTest, TheDailyBarMovesOnceAndGrantsTheDaysGemsOnArrival) {
  Day(1, {StateOf(T::CollectCoins, 0), StateOf(T::LevelPlay, 0)});
  auto& data = *prefs->NewSquidGameData;
  data.SetLastSeenDailySliderScore(2);
  data.SetDailyScore(5);
  data.SetScore(100);
  data.SetLastSeenLeagueSliderScore(100);
  NewSquidGamePopupMainTabController& tab = Open();
  EXPECT_NEAR(tab.dailySlider->Value(), 0.4f, 1e-4f);
  EXPECT_EQ(data.Score(), 100) << "not before the bar arrives";
  EXPECT_EQ(tab.dailyMiddleText->GetText(), "5/5");
  harness.RunFor(1.5);
  EXPECT_NEAR(tab.dailySlider->Value(), 1.0f, 1e-4f);
  EXPECT_EQ(data.Score(), 107) << "the day's gems, once";
  EXPECT_TRUE(data.HasReceivedDailyReward());
  // The argument includes inactive objects, which the search would otherwise pass over if the
  // bubble is hidden.
  auto* bubble = popups.back()->gameTab->GetComponentInChildren<NewSquidGameDailySliderInfoBubbleController>(true);
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->IsLocked());

  // The second opening checks what was stored: the last seen score now starts the bar at its end,
  // and the received flag keeps the arrival from granting the gems again.
  popups.back()->ClosePopup();
  harness.RunFor(1.0);
  NewSquidGamePopupMainTabController& again = Open();
  EXPECT_NEAR(again.dailySlider->Value(), 1.0f, 1e-4f) << "it starts where it was seen";
  harness.RunFor(1.5);
  EXPECT_EQ(data.Score(), 107) << "nothing is granted again";
  auto* lockedBubble = popups.back()->gameTab->GetComponentInChildren<NewSquidGameDailySliderInfoBubbleController>(true);
  EXPECT_TRUE(lockedBubble->IsLocked());
}

TEST_F(NewSquidGameTabTest, TheLeagueSliderShowsTheMoveSinceItWasLastSeen) {
  Day(1, {StateOf(T::CollectCoins, 0), StateOf(T::LevelPlay, 0)});
  auto& data = *prefs->NewSquidGameData;
  data.SetScore(450);
  data.SetLastSeenLeagueSliderScore(360);
  Open();
  NewSquidGameLeagueSliderController& slider = LeagueSlider();
  // The silver league runs from 300 to 600, so the score last seen, 360, is 60 / 300 = 0.2 and the
  // present 450 is 150 / 300 = 0.5. The text counts the rest, 600 - 450 = 150.
  EXPECT_NEAR(slider.slider->Value(), 0.2f, 1e-4f);
  harness.RunFor(1.5);
  EXPECT_NEAR(slider.slider->Value(), 0.5f, 1e-4f);
  EXPECT_EQ(data.LastSeenLeagueSliderScore(), 450);
  EXPECT_EQ(slider.leftText->GetText(), "150 to go");
  EXPECT_EQ(slider.goalPrizeImage->sprite, "goldenLottery_box") << "silver aims at the golden prize";

  // 250 lies below the silver league's 300 and would give a negative share, so the slider starts
  // at 0.
  data.SetLastSeenLeagueSliderScore(250);
  Open();
  EXPECT_NEAR(LeagueSlider().slider->Value(), 0.0f, 1e-4f) << "seen below the league starts at its foot";
}

TEST_F(NewSquidGameTabTest, TheGoalIsTheNextLeaguesPrizeAndTheGoldenLeagueHidesIt) {
  Day(1, {StateOf(T::CollectCoins, 0), StateOf(T::LevelPlay, 0)});
  // Here a league of type None comes first, so that a score of 50 is a player who has not reached
  // bronze and whose goal is the bronze prize.
  second.leagues = {League(app::SquidLeagueType::None, 0, 99), League(app::SquidLeagueType::Bronze, 100, 299),
                    League(app::SquidLeagueType::Silver, 300, 600), League(app::SquidLeagueType::Golden, 601, 100000)};
  // Each score lies inside one league and names the prize of the next one. Null stands for the
  // golden league, which has no next league and shows its special text in place of slider and
  // goal.
  struct Case {
    int score;
    const char* goal;
  } cases[] = {{50, "bronzeLottery_box"}, {150, "silverLottery_box"}, {400, "goldenLottery_box"}, {700, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    prefs->NewSquidGameData->SetScore(c.score);
    // Seen and present score are equal, so the slider has no way to move and can be read at once.
    prefs->NewSquidGameData->SetLastSeenLeagueSliderScore(c.score);
    Open();
    NewSquidGameLeagueSliderController& slider = LeagueSlider();
    if (c.goal) {
      EXPECT_TRUE(slider.slider->gameObject().ActiveSelf());
      EXPECT_TRUE(slider.goalPrizeImage->gameObject().ActiveSelf());
      EXPECT_EQ(slider.goalPrizeImage->sprite, c.goal);
      EXPECT_FALSE(slider.specialRightText->gameObject().ActiveSelf());
    } else {
      EXPECT_FALSE(slider.slider->gameObject().ActiveSelf());
      EXPECT_FALSE(slider.leftText->gameObject().ActiveSelf());
      EXPECT_FALSE(slider.goalPrizeImage->gameObject().ActiveSelf());
      EXPECT_TRUE(slider.specialRightText->gameObject().ActiveSelf());
    }
    popups.back()->ClosePopup();
    harness.RunFor(1.0);
  }
}

TEST_F(NewSquidGameTabTest, StaticInfiniteCardsShowTheirKindSubmitNewProgressAndLeadToPlayOrShop) {
  Day(0, {StateOf(T::Wins, 0), StateOf(T::CatEvent, 0)});
  // Set before the popup opens, because the tab decides by these flags and the stored ids below
  // which missions get a static card.
  second.missions[3].isInfinite = second.missions[3].isStaticInfiniteMission = true;
  second.missions.push_back(MissionOf(T::Purchase, 1));
  // The fixture numbered the missions before this one was added, so its id is given by hand.
  second.missions[4].missionId = 4;
  second.missions[4].isInfinite = second.missions[4].isStaticInfiniteMission = true;
  auto levelPlay = StateOf(T::LevelPlay, 2);
  // Day numbers only the day's own states; these belong to the separate static list and need the
  // ids of their missions.
  levelPlay.missionId = 3;
  auto purchase = StateOf(T::Purchase, 0);
  purchase.missionId = 4;
  prefs->NewSquidGameData->SetStaticInfiniteMissions({3, 4});
  prefs->NewSquidGameData->SetStaticInfiniteMissionStates({levelPlay, purchase});
  prefs->NewSquidGameData->SetLastSeenLeagueSliderScore(0);
  NewSquidGamePopupMainTabController& tab = Open();
  // The cards follow the order of the stored ids, so the first is level play and the second the
  // purchase.
  ASSERT_EQ(tab.StaticCards().size(), 2u);
  NewSquidGameStaticMissionCardController& play = *tab.StaticCards()[0];
  NewSquidGameStaticMissionCardController& shop = *tab.StaticCards()[1];
  EXPECT_TRUE(play.levelPlayObject->ActiveSelf());
  EXPECT_FALSE(play.purchaseObject->ActiveSelf());
  EXPECT_FALSE(shop.levelPlayObject->ActiveSelf());
  EXPECT_TRUE(shop.purchaseObject->ActiveSelf());
  EXPECT_EQ(play.transform().Parent(), &tab.staticCardsContainer->transform());
  const auto& states = prefs->NewSquidGameData->StaticInfiniteMissionStates();
  // Two plays not yet submitted give 2 gems, not the mission's 10 points. The purchase has no
  // progress and submits nothing.
  EXPECT_EQ(states[0].submitted, 2) << "the new plays are submitted when the card opens";
  EXPECT_EQ(prefs->NewSquidGameData->Score(), 2);
  EXPECT_EQ(states[1].submitted, 0);
  harness.RunFor(2.0);
  // The stored score rises when the card opens; the one on display waits for the gems to arrive.
  EXPECT_EQ(tab.ShownScore(), 2) << "the gems have flown in";

  play.OnButtonClick();
  EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::LevelStatus});
  harness.RunFor(1.0);
  // The first popup closed when its card led away, so the shop card has to come from a new one.
  NewSquidGamePopupMainTabController& again = Open();
  again.StaticCards()[1]->OnButtonClick();
  EXPECT_EQ(flow.states.back(), MissionLeagueMapState::Default) << "the shop opens from the map";
}

TEST_F(NewSquidGameTabTest, LeagueIconsShowEachLeaguesPrizeAndLockTheLeaguesNotReached) {
  Day(1, {StateOf(T::CollectCoins, 0), StateOf(T::LevelPlay, 0)});
  // 450 lies in the silver league from 300 to 600, so bronze and silver are unlocked and golden is
  // still locked.
  prefs->NewSquidGameData->SetScore(450);  // silver
  prefs->NewSquidGameData->SetLastSeenLeagueSliderScore(450);
  Open();
  auto icons = popups.back()->gameTab->GetComponentsInChildren<NewSquidGameLeagueIconController>(true);
  ASSERT_EQ(icons.size(), 3u);
  struct Case {
    app::SquidLeagueType league;
    const char* prize;
    const char* background;
    bool locked;
  } cases[] = {{app::SquidLeagueType::Bronze, "bronzeLottery_start", "medal_bronze", false},
               {app::SquidLeagueType::Silver, "silverLottery_start", "medal_silver", false},
               {app::SquidLeagueType::Golden, "goldenLottery_start", "medal_gold", true}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    NewSquidGameLeagueIconController& icon = *icons[i];
    ASSERT_EQ(icon.league, cases[i].league);
    EXPECT_EQ(icon.prizeImage->sprite, cases[i].prize);
    EXPECT_EQ(icon.background->sprite, cases[i].background);
    EXPECT_EQ(icon.IsLocked(), cases[i].locked);
    EXPECT_EQ(icon.lockObjects.front()->ActiveSelf(), cases[i].locked);
    // A locked league is shown by the colour of its prize as well as by the lock objects, so both
    // are compared.
    const engine::Color tint = cases[i].locked ? icon.lockedPrizeColor : icon.unlockedPrizeColor;
    EXPECT_FLOAT_EQ(icon.prizeImage->color.r, tint.r);
    EXPECT_FALSE(icon.bubble->ActiveSelf());
  }
  icons[2]->openButton->onClick.Invoke();
  EXPECT_TRUE(icons[2]->bubble->ActiveSelf());
  harness.RunFor(0.6);  // buttons rest half a second after a press
  icons[2]->closeButton->onClick.Invoke();
  EXPECT_FALSE(icons[2]->bubble->ActiveSelf());

  // Any other league value shows the bronze look.
  icons[0]->league = static_cast<app::SquidLeagueType>(0);
  icons[0]->Setup();
  EXPECT_EQ(icons[0]->background->sprite, "medal_bronze");
  EXPECT_EQ(icons[0]->prizeImage->sprite, "bronzeLottery_start");
}

// The popup reminds of the missions left today. It can be left for the info popup and come back,
// and only its continue button leads the map into the league.
TEST_F(NewSquidGameTabTest, TheHintPopupListsTheDaysMissionsLeftAndEntersTheLeagueWhenClosed) {
  second.completeAllMissionsScore = 25;
  // One mission is done and the other has 1 of 5, so one card is left.
  Day(1, {StateOf(T::CollectCoins, 5, true), StateOf(T::LevelPlay, 1)});
  auto* hint = Keep(container.Resolve<NewSquidGameHintPopupController::Factory>().Create());
  harness.RunFrames(3);
  auto& manager = *static_cast<NewSquidGameScreenData&>(Data(Gen::Second)).EventManager();
  // Set by the popup as it starts, before the player has closed it.
  EXPECT_TRUE(manager.IsHintPopupShown);
  EXPECT_EQ(hint->descriptionText->GetText(), "Finish every mission today for 25 extra gems!");
  ASSERT_EQ(hint->Cards().size(), 1u) << "the done mission has no card";
  EXPECT_EQ(hint->Cards().front()->Mission()->type, T::LevelPlay);
  EXPECT_EQ(hint->Cards().front()->transform().Parent(), &hint->cardsContainer->transform());
  hint->OnInfoButtonClicked();
  harness.RunFor(0.5);
  EXPECT_EQ(hint->canvasGroup->alpha, 0.0f) << "faded out behind the info popup";
  // Searched in the engine itself, since Open in this fixture opens the main popup.
  auto infos = harness.Engine().FindObjectsOfType<NewSquidGameInfoPopupController>();
  ASSERT_EQ(infos.size(), 1u);
  infos.front()->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(hint->canvasGroup->alpha, 1.0f);
  // Going to the info popup and back must not move the map; the state below comes from the
  // continue button alone.
  EXPECT_TRUE(flow.states.empty());
  hint->continueButton->onClick.Invoke();
  harness.RunFor(1.0);
  EXPECT_EQ(flow.states, std::vector{MissionLeagueMapState::NewSquidGame});
}

}  // namespace
}  // namespace tilvane::live_events
