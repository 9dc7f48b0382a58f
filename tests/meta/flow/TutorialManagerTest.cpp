#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/MapData.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneVisit.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasLocation.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Camera.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"

namespace tilvane::meta {
namespace {

using flow::tutorials::TutorialCanvasController;

// The player's progress that decides which map tutorial is due.
struct Progress {
  int level = 3;
  int lastDoneTask = 0;
  bool level2Done = false;
  bool variationDone = false;
  bool mapsPart1Done = false;
  bool mapsPart2Done = false;
};

class TutorialManagerTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return App<storage::PlayerPrefsManager>(); }
  TutorialManager& Manager() { return Scene<TutorialManager>(); }
  MetaSceneData& SceneData() { return Scene<MetaSceneData>(); }
  analytics::TutorialEventEmitter& Analytics() { return App<analytics::AnalyticsEventEmitter>().Tutorial(); }
  std::vector<TutorialCanvasController*> Overlays() {
    return harness.Engine().FindObjectsOfType<TutorialCanvasController>();
  }

  // Sets the progress, then enters the map without letting it choose anything yet.
  void VisitWith(const Progress& p) {
    Prefs().CoreGameData->SetCurrentLevel(p.level);
    Prefs().TasksData->SetLastDoneTaskNumber(p.lastDoneTask);
    auto& meta = *Prefs().MetaGameData;
    meta.SetIsLevel2TutorialDone(p.level2Done);
    meta.SetIsVariationTutorialDone(p.variationDone);
    meta.SetIsMapsPart1TutorialDone(p.mapsPart1Done);
    meta.SetIsMapsPart2TutorialDone(p.mapsPart2Done);
    Visit();
  }
  const TutorialConfigs& Configs() { return Scene<TutorialConfigs>(); }
  // Runs `seconds` in half-second steps, tapping on through any conversation of a task, until `done`.
  bool TapThrough(double seconds, const std::function<bool()>& done) {
    for (double t = 0; t < seconds && !done(); t += 0.5) {
      harness.RunFor(0.5);
      if (auto* panel = harness.Engine().FindObjectOfType<DialogPanelController>())
        if (panel->overlay != nullptr) panel->overlay->onClick.Invoke();
    }
    return done();
  }
  // The records as authored, before a visit.
  static TutorialConfigs Authored() { return MetaConfigAssets::Load<TutorialConfigs>(); }
};

TEST_F(TutorialManagerTest, TheFirstCheckOfAVisitLooksAtEveryMapTutorialAndStartsTheFirstDue) {
  struct Case {
    const char* name;
    Progress progress;
    bool due;
    const char* started;  // empty when none starts
  };
  const int part2 = 22;
  const std::vector<Case> cases = {
      {"nothing due", {}, false, ""},
      {"only the second maps tutorial", {3, part2, false, true, true, false}, true, "MapsPart2Tutorial"},
      {"level 2 and the variation tutorial: level 2 first", {2, 2}, true, "Level2Tutorial"},
      {"only the variation tutorial", {3, 2}, true, "ObjectVariationTutorial"},
      {"level 2 done: the variation tutorial", {2, 2, true}, true, "ObjectVariationTutorial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VisitWith(c.progress);
    ASSERT_EQ(Configs().mapsTutorialConfig.part2UnlockTaskNumber, part2);
    EXPECT_TRUE(Manager().HasAnyTutorial(true) == c.due) << "the check that ignores the visit's mark";
    EXPECT_FALSE(SceneData().IsInitialTutorialsChecked) << "which it neither reads nor sets";
    EXPECT_EQ(Manager().HasAnyTutorial(false), c.due);
    EXPECT_TRUE(SceneData().IsInitialTutorialsChecked);
    Manager().StartTutorial();
    EXPECT_EQ(Manager().RunningTutorialName(), c.started);
    EXPECT_EQ(SceneData().IsInTutorial(), std::string(c.started) != "") << "no tutorial leaves the flag clear";
    Manager().FinishTutorial();
  }
}

TEST_F(TutorialManagerTest, LaterChecksOfAVisitLookOnlyAtTheButtonFlagsAndTheMapsTutorials) {
  VisitWith({3, 2});  // only the variation tutorial is due
  EXPECT_TRUE(Manager().HasAnyTutorial(false));
  EXPECT_FALSE(Manager().HasAnyTutorial(false)) << "the variation tutorial is not among the later checks";
  SceneData().SetIsInTutorial(true);
  SceneData().ShouldShowPlayButtonTutorial = true;
  EXPECT_TRUE(Manager().HasAnyTutorial(false)) << "the play-button flag counts even while a tutorial runs";
  EXPECT_FALSE(Manager().HasAnyTutorial(true)) << "the full check is false while one runs";
}

TEST_F(TutorialManagerTest, FeatureStartsSetTheRunningFlagButTheRaceAndQuestOnes) {
  VisitWith({});
  struct Case {
    const char* name;
    void (TutorialManager::*start)();
    bool sets;
  };
  const std::vector<Case> cases = {
      {"NL", &TutorialManager::StartNLTutorial, true},
      {"referral", &TutorialManager::StartReferralTutorial, true},
      {"prize in box", &TutorialManager::StartPrizeInBoxTutorial, true},
      {"wardrobe", &TutorialManager::StartWardrobeTutorial, true},
  };
  for (const Case& c : cases) {
    Manager().FinishTutorial();
    (Manager().*c.start)();
    EXPECT_EQ(SceneData().IsInTutorial(), c.sets) << c.name;
  }
  for (const bool before : {false, true}) {
    SceneData().SetIsInTutorial(before);
    Manager().StartKnightRaceTutorial();
    Manager().StartSpaceRaceTutorial();
    Manager().StartLavaQuestTutorial();
    EXPECT_EQ(SceneData().IsInTutorial(), before) << "the race and quest tutorials leave the flag as it was";
  }
  SceneData().SetIsInTutorial(true);
  EXPECT_FALSE(Manager().HasParrotEventTutorial()) << "never while a tutorial runs";
}

TEST_F(TutorialManagerTest, ANewPlayersMapPlaysTheIntroThenStartsTheFirstLevel) {
  VisitWith({1});
  EXPECT_FALSE(Manager().HasAnyTutorial(true)) << "the intro is not offered unless asked for";
  Manager().OffersIntroBeforeFirstLevel = true;
  // The map's first choice is the tutorial: nothing else is due for a new player.
  ASSERT_TRUE(harness.RunUntil([&] { return !Manager().RunningTutorialName().empty(); }, 60));
  EXPECT_EQ(Manager().RunningTutorialName(), "Level1Tutorial");
  EXPECT_EQ(Analytics().TutorialStarts, 1);
  auto* hud = harness.Engine().FindObjectOfType<MainCanvasController>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->canvasGroup->alpha, 0.0f) << "the heads-up display is hidden";
  // The taxi arrives and the story plays, line by line as the player taps; then the first level starts.
  for (int tap = 0; tap < 40 && root.CurrentState() != app::GameState::CoreGame; ++tap) {
    harness.RunFor(0.5);
    if (auto* panel = harness.Engine().FindObjectOfType<DialogPanelController>())
      if (panel->overlay != nullptr) panel->overlay->onClick.Invoke();
  }
  EXPECT_EQ(root.CurrentState(), app::GameState::CoreGame);
  EXPECT_EQ(App<app::CoreMetaData>().CoreLevelContext, app::CoreLevelContext::Main);
}

TEST_F(TutorialManagerTest, TheDoTaskButtonTutorialIsDueForItsTaskOnly) {
  VisitWith({});
  const int number = Configs().doTaskButtonTutorialConfig.taskNumber;
  struct Case {
    int lastDone;
    bool done;
    bool due;
  };
  for (const Case c : {Case{number - 1, false, true}, Case{number, false, false}, Case{number - 1, true, false}}) {
    Prefs().TasksData->SetLastDoneTaskNumber(c.lastDone);
    Prefs().MetaGameData->SetIsDoTaskButtonTutorialDone(c.done);
    EXPECT_EQ(Manager().HasDoTaskButtonTutorial(), c.due) << "last done " << c.lastDone << ", done " << c.done;
  }
}

TEST_F(TutorialManagerTest, ATapOnAnySceneButtonEndsTheDoTaskButtonTutorialAndLeavesNoListener) {
  VisitWith({});
  engine::GameObject& object = engine::GameObject::Create("SomeButton");
  auto& button = object.AddComponent<gui::Button>();
  const std::size_t before = button.onClick.Count();
  Manager().StartDoTaskButtonTutorial();
  harness.RunFor(Configs().doTaskButtonTutorialConfig.initialDelay + 0.1);
  ASSERT_EQ(Overlays().size(), 1u);
  EXPECT_TRUE(Overlays().front()->arrow1->gameObject().ActiveSelf());
  EXPECT_GT(button.onClick.Count(), before);
  button.onClick.Invoke();
  EXPECT_EQ(button.onClick.Count(), before) << "the tutorial's listener went with it";
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{11});
  EXPECT_TRUE(Prefs().MetaGameData->IsDoTaskButtonTutorialDone());
  EXPECT_FALSE(SceneData().ShouldShowPlayButtonTutorial) << "a tap does not arm the play-button tutorial";
  EXPECT_FALSE(SceneData().IsInTutorial());
  harness.RunFrames(1);
  EXPECT_TRUE(Overlays().empty());
}

TEST_F(TutorialManagerTest, ClosingTheTaskListEndsTheDoTaskButtonTutorialAndArmsThePlayButtonOne) {
  VisitWith({});
  Manager().StartDoTaskButtonTutorial();
  harness.RunFor(Configs().doTaskButtonTutorialConfig.initialDelay + 0.1);
  Scene<TaskData>().OnTaskListClose.Invoke();
  EXPECT_TRUE(SceneData().ShouldShowPlayButtonTutorial);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_TRUE(Analytics().MapTutorialSteps.empty());
}

TEST_F(TutorialManagerTest, ThePlayButtonTapReportsItsStepClearsItsFlagAndStillOpensTheLevel) {
  VisitWith({});
  harness.RunFor(0.5);
  SceneData().ShouldShowPlayButtonTutorial = true;
  SceneData().AreHudIconsOut = false;
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "PlayButtonTutorial");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), "Tutorial_playButtonTutorialConfig_text");
  engine::GameObject* play = harness.Engine().Find("PlayButton");
  ASSERT_NE(play, nullptr);
  play->GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{33});
  EXPECT_FALSE(SceneData().ShouldShowPlayButtonTutorial);
  EXPECT_FALSE(SceneData().IsInTutorial());
  harness.RunFor(0.5);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_EQ(States().CurrentState(), MetaSceneState::LevelStatus) << "the button's own action runs as usual";
}

TEST_F(TutorialManagerTest, TheFirstMapsTutorialWithoutTheMapsButtonEndsAtOnceWithoutItsFlag) {
  VisitWith({3, Authored().mapsTutorialConfig.unlockTaskNumber, false, true});
  for (engine::GameObject* button = harness.Engine().Find("MapButton"); button != nullptr;
       button = harness.Engine().Find("MapButton"))
    button->SetName("ElsewhereButton");
  ASSERT_TRUE(Manager().HasAnyTutorial(false));
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "MapsPart1Tutorial");
  harness.RunFor(1.0);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Prefs().MetaGameData->IsMapsPart1TutorialDone()) << "offered again later";
  EXPECT_TRUE(Overlays().empty());
}

TEST_F(TutorialManagerTest, TheSecondMapsTutorialIsDoneFromItsStartAndASecondStartDoesNothing) {
  VisitWith({3, Authored().mapsTutorialConfig.part2UnlockTaskNumber, false, true, true});
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "MapsPart2Tutorial");
  EXPECT_TRUE(Prefs().MetaGameData->IsMapsPart2TutorialDone());
  // The map switches behind its loading screen, then the camera moves onto the place to tap.
  ASSERT_TRUE(harness.RunUntil([&] { return Overlays().size() == 1 && !Overlays().front()->HandAnimation().empty(); }, 60 * 15));
  EXPECT_EQ(Scene<MapManager>().GetCurrentMapIndex(), Configs().mapsTutorialConfig.part2MapIndex);
  Manager().StartTutorial();  // its own condition is false now; nothing else is due
  harness.RunFor(1.0);
  EXPECT_EQ(Overlays().size(), 1u);
  EXPECT_EQ(Overlays().front()->HandAnimation(), "click") << "the hand shows where to tap";
  App<app::MapData>().FireOnMapsPopupOpened();
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Scene<CameraMotionController>().IsLocked());
}

TEST_F(TutorialManagerTest, TheVariationTutorialReportsItsStepOnceAndEndsWhenThePopupCloses) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    auto& build = App<app::BuildConfigs>();
    const bool wasForeign = build.isForeign;
    build.isForeign = foreign;
    VisitWith({3, 2});
    auto& configs = const_cast<TutorialConfigs&>(Configs());
    // Only the edition's own record makes the tutorial due.
    (foreign ? configs.variationTutorialConfig : configs.foreignVariationTutorialConfig).unlockTaskNumber = 99;
    Analytics().MapTutorialSteps.clear();
    Analytics().TutorialFinishes = 0;
    ASSERT_TRUE(Manager().HasAnyTutorial(false));
    Manager().StartTutorial();
    ASSERT_EQ(Manager().RunningTutorialName(), "ObjectVariationTutorial");
    EXPECT_TRUE(Prefs().MetaGameData->IsVariationTutorialDone());
    EXPECT_TRUE(Scene<CameraMotionController>().IsLocked());
    harness.RunFor(3.0);
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_EQ(Overlays().front()->HandAnimation(), "click_and_hold");
    auto& mapData = App<app::MapData>();
    mapData.FireVariationPopupOpen();
    mapData.FireVariationPopupOpen();
    EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{37});
    EXPECT_EQ(Analytics().TutorialFinishes, 1);
    EXPECT_TRUE(SceneData().IsInTutorial());
    mapData.FireVariationPopupClose();
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(Scene<CameraMotionController>().IsLocked());
    (foreign ? configs.variationTutorialConfig : configs.foreignVariationTutorialConfig).unlockTaskNumber = 2;
    build.isForeign = wasForeign;
  }
}

// The shipped first task offers no looks; with looks the run goes on to the choice and its confirmation.
TEST_F(TutorialManagerTest, TheSecondLevelTutorialLeadsThroughTheTaskListTheFirstTaskAndItsLooks) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    auto& build = App<app::BuildConfigs>();
    const bool wasForeign = build.isForeign;
    build.isForeign = foreign;
    Prefs().ResourcesData->SetStars(5);
    VisitWith({2});
    Analytics().MapTutorialSteps.clear();
    ASSERT_TRUE(harness.RunUntil([&] { return Manager().RunningTutorialName() == "Level2Tutorial"; }, 60));
    const auto& config = Configs().level2Tutorial;
    ASSERT_TRUE(TapThrough(10, [&] { return !Overlays().empty() && Overlays().front()->TextKey() == config.step2TutorialText.tableEntryReference.key; }))
        << "after the story the task list button is shown";
    TutorialCanvasController& overlay = *Overlays().front();
    harness.Engine().Find("TaskListButton")->GetComponent<gui::Button>()->onClick.Invoke();
    ASSERT_TRUE(TapThrough(5, [&] { return overlay.TextKey() == config.step3TutorialText.tableEntryReference.key; }))
        << "the do-task button of the first card is shown";
    gui::Button* doTask = nullptr;
    for (engine::GameObject* tagged : harness.Engine().FindGameObjectsWithTag("do_task_button_meta"))
      doTask = tagged->GetComponent<gui::Button>();
    ASSERT_NE(doTask, nullptr);
    EXPECT_EQ(doTask->transform().Parent(), &overlay.blockOverlay->transform()) << "lifted above the blocker";
    const engine::Vector2 offset = foreign ? config.taskListArrowOffsetLtR : config.taskListArrowOffsetRtL;
    std::vector<const gui::RectTransform*> scratch;
    const engine::Vector2 button =
        flow::tutorials::GetRectTransformLocation(*doTask->gameObject().GetComponent<gui::RectTransform>(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, scratch).position;
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.x, button.x + offset.x, 1e-2f);
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.y, button.y + offset.y, 1e-2f) << "the edition's offset over the button";
    doTask->onClick.Invoke();
    EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4}));
    EXPECT_NE(doTask->transform().Parent(), &overlay.blockOverlay->transform()) << "back on its card";
    // The task plays; its first renovation offers the looks of the object.
    // The overlay goes with the tutorial when the task offers no looks.
    const engine::Ref<TutorialCanvasController> overlayShown(overlay);
    if (TapThrough(30, [&] { return overlayShown && overlay.TextKey() == config.step4TutorialText.tableEntryReference.key; })) {
      harness.RunFrames(5);
      auto* popup = harness.Engine().FindObjectOfType<ObjectVariationsPopupController>();
      ASSERT_NE(popup, nullptr);
      std::vector<gui::Button*> looks;
      for (gui::Button* button : overlay.blockOverlay->GetComponentsInChildren<gui::Button>(false)) looks.push_back(button);
      ASSERT_FALSE(looks.empty());
      looks.front()->onClick.Invoke();
      if (looks.size() > 1) looks.back()->onClick.Invoke();  // a second tap does nothing more
      EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4, 5}));
      engine::Transform* confirm = overlay.blockOverlay->transform().Find("ConfirmButton");
      ASSERT_NE(confirm, nullptr);
      confirm->gameObject().GetComponent<gui::Button>()->onClick.Invoke();
      EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4, 5, 6}));
      EXPECT_TRUE(Prefs().MetaGameData->IsLevel2TutorialDone());
      EXPECT_NE(Manager().RunningTutorialName(), "Level2Tutorial") << "the list reopens with the next task's tutorial";
    } else {
      // A first task without looks ends the tutorial with the task, so the map is not held.
      EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4}));
      EXPECT_TRUE(Prefs().MetaGameData->IsLevel2TutorialDone());
      EXPECT_NE(Manager().RunningTutorialName(), "Level2Tutorial") << "the list reopens with the next task's tutorial";
    }
    build.isForeign = wasForeign;
  }
}

TEST_F(TutorialManagerTest, TheSecondLevelTutorialWithoutADoTaskButtonEndsWithoutItsFlag) {
  VisitWith({2});
  harness.RunFor(0.5);
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "Level2Tutorial");
  harness.RunFor(2.0);
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn()) << "the hole stands on the task list button";
  EXPECT_EQ(overlay.TextKey(), "Tutorial_level2Tutorial_step2TutorialText");
  engine::GameObject* taskList = harness.Engine().Find("TaskListButton");
  ASSERT_NE(taskList, nullptr);
  taskList->GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{3});
  for (engine::GameObject* tagged : harness.Engine().FindGameObjectsWithTag("do_task_button_meta")) tagged->SetTag("Untagged");
  SceneData().InvokeOnTaskListEntitiesUpdated();
  harness.RunFrames(5);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Prefs().MetaGameData->IsLevel2TutorialDone());
}

}  // namespace
}  // namespace tilvane::meta
