/*
 * Plays the map's tutorials in a running scene. A case writes the player's progress to storage,
 * enters the map, starts a tutorial through the manager or through the popup that owns it, and
 * moves it on by invoking button events while the harness advances time. The outcome is read from
 * the overlay, the scene's in-tutorial flag, the saved done flags and the reported analytics
 * steps. Progress has to be stored before the visit and scene services resolved after it. An ended
 * overlay is checked through a Ref after further frames, since a plain reference would then
 * dangle.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/DesignConfigs.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/MedalRaceConfig.h"
#include "app/text/StringDatabase.h"
#include "app/config/SpaceRaceConfig.h"
#include "app/services/CoreMetaData.h"
#include "app/services/MapData.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneVisit.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/PowerupTutorialLevel7.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasLocation.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/maps/MapPopupController.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Camera.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/ScrollRect.h"
#include "level_scene/popups/IPowerUpTutorial.h"
#include "platform/gui/Canvas.h"
#include "storage/CoreGameData.h"
#include "storage/NLData.h"
#include "storage/SettingsData.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "storage/InstantShowDownData.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/MedalRaceData.h"
#include "storage/SpaceRaceData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "social/screens/ReferralController.h"
#include "storage/ResourcesData.h"
#include "storage/FashionData.h"
#include "storage/WardrobeData.h"
#include "app/config/WardrobeConfig.h"
#include "meta/flow/WardrobeButtonController.h"
#include "storage/TeamData.h"
#include "app/config/TeamsTournamentConfig.h"
#include "teams/screens/ITeamsTournamentTutorial.h"
#include "storage/RewardData.h"
#include "live_events/screens/LuckyWheelPopUpController.h"
#include "live_events/screens/IParrotTutorialHost.h"
#include "live_events/screens/CatProgressionEventController.h"
#include "live_events/screens/ICatEventTutorialHost.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Transform.h"
#include "side_games/fashion/IFashionMiniTutorial.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/ParrotPopupController.h"
#include "meta/flow/ClanTournamentTutorial.h"
#include "platform/core/Log.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/NLMainPopupController.h"
#include "storage/ClanTournamentEventData.h"
#include "storage/TasksData.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "storage/MonetizationEventsData.h"
#include "side_games/fashion/WardrobePopupController.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "storage/NewSquidGameData.h"
#include "storage/SquidGameData.h"

namespace tilvane::meta {
namespace {

using flow::tutorials::TutorialCanvasController;

// The player's progress that decides which map tutorial is due.
struct Progress {
  // The cases fill this struct by position, as in {3, 22, false, true, true, false}, so a field
  // inserted in the middle would silently shift the values behind it. The defaults together
  // describe a player for whom no map tutorial is due.
  int level = 3;
  // With 2 here the variation tutorial becomes due, and 22 unlocks the second maps tutorial.
  int lastDoneTask = 0;
  // The four flags below are the saved marks of the tutorials. False means not yet shown, which
  // makes a tutorial due only if its level or task condition holds as well.
  bool level2Done = false;
  bool variationDone = false;
  bool mapsPart1Done = false;
  bool mapsPart2Done = false;
  // The map's referral tutorial is due from its level on; the cases that look at other tutorials leave it.
  bool referralMetaShown = true;
};

// Gives the cases short ways to the services of the app and of the current visit, and to the
// overlays in the scene. The app's objects carry over from one visit to the next within a case, so
// loops that visit again have to reset what they count or change there.
class TutorialManagerTest : public fixtures::MetaSceneVisit {
 protected:
  // Runs before the first visit of a case, since the visits are made inside the case bodies.
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  // Resolves from the visit that is current at the time of the call. A reference kept across
  // another VisitWith still belongs to the earlier scene.
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return App<storage::PlayerPrefsManager>(); }
  TutorialManager& Manager() { return Scene<TutorialManager>(); }
  MetaSceneData& SceneData() { return Scene<MetaSceneData>(); }
  analytics::TutorialEventEmitter& Analytics() { return App<analytics::AnalyticsEventEmitter>().Tutorial(); }
  // Searches the scene on every call, so the result reflects the moment it is asked. An empty list
  // means that no tutorial holds an overlay; one entry is what a running tutorial with a canvas is
  // expected to show.
  std::vector<TutorialCanvasController*> Overlays() {
    return harness.Engine().FindObjectsOfType<TutorialCanvasController>();
  }

  // Sets the progress, then enters the map without letting it choose anything yet.
  void VisitWith(const Progress& p) {
    // All of the progress is written before Visit(), so whatever the scene reads while it starts
    // already sees this player.
    Prefs().CoreGameData->SetCurrentLevel(p.level);
    Prefs().TasksData->SetLastDoneTaskNumber(p.lastDoneTask);
    auto& meta = *Prefs().MetaGameData;
    meta.SetIsLevel2TutorialDone(p.level2Done);
    meta.SetIsVariationTutorialDone(p.variationDone);
    meta.SetIsMapsPart1TutorialDone(p.mapsPart1Done);
    meta.SetIsMapsPart2TutorialDone(p.mapsPart2Done);
    Prefs().ReferralData->SetIsMetaTutorialShown(p.referralMetaShown);
    Visit();
  }
  // Available once a visit exists. A case that needs an unlock number to describe the progress of
  // its first visit takes it from Authored() instead.
  const TutorialConfigs& Configs() { return Scene<TutorialConfigs>(); }
  // The records as authored, before a visit.
  static TutorialConfigs Authored() { return MetaConfigAssets::Load<TutorialConfigs>(); }
};

// Every row makes a new visit, which starts with a clear check mark. The row then asks twice,
// starts what is due and compares the name of the tutorial that runs.
TEST_F(TutorialManagerTest, TheFirstCheckOfAVisitLooksAtEveryMapTutorialAndStartsTheFirstDue) {
  struct Case {
    const char* name;
    Progress progress;
    bool due;
    const char* started;  // empty when none starts
  };
  // Written out because the rows are built before the first visit. The assertion in the loop ties
  // it to the configured unlock number, so a changed record fails there and not as a puzzling row.
  const int part2 = 22;
  // The rows also fix the priority. Level 2 with task 2 done makes two tutorials due and the level
  // 2 one wins; the last row marks that one as done with the same level and task, and the
  // variation tutorial takes its place.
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
    // The check with true has to come first: the one with false sets the visit's mark, and the
    // expectation that the mark is still clear would then fail.
    EXPECT_TRUE(Manager().HasAnyTutorial(true) == c.due) << "the check that ignores the visit's mark";
    EXPECT_FALSE(SceneData().IsInitialTutorialsChecked) << "which it neither reads nor sets";
    EXPECT_EQ(Manager().HasAnyTutorial(false), c.due);
    EXPECT_TRUE(SceneData().IsInitialTutorialsChecked);
    Manager().StartTutorial();
    // With nothing due the name is empty, which equals the empty text in the row.
    EXPECT_EQ(Manager().RunningTutorialName(), c.started);
    EXPECT_EQ(SceneData().IsInTutorial(), std::string(c.started) != "") << "no tutorial leaves the flag clear";
    // Ends the running tutorial before the next row visits the map with other progress.
    Manager().FinishTutorial();
  }
}

// The first check marks the visit as looked at, and the same question asked again gets a narrower
// answer although nothing in the progress has changed.
TEST_F(TutorialManagerTest, LaterChecksOfAVisitLookOnlyAtTheButtonFlagsAndTheMapsTutorials) {
  VisitWith({3, 2});  // only the variation tutorial is due
  EXPECT_TRUE(Manager().HasAnyTutorial(false));
  EXPECT_FALSE(Manager().HasAnyTutorial(false)) << "the variation tutorial is not among the later checks";
  // The running flag is set by hand, with no tutorial behind it. The two checks then differ: the
  // later check answers for the play-button flag, while the full check gives way to the running
  // flag.
  SceneData().SetIsInTutorial(true);
  SceneData().ShouldShowPlayButtonTutorial = true;
  EXPECT_TRUE(Manager().HasAnyTutorial(false)) << "the play-button flag counts even while a tutorial runs";
  EXPECT_FALSE(Manager().HasAnyTutorial(true)) << "the full check is false while one runs";
}

// Covers which starts claim the scene's in-tutorial flag and which leave it to their caller.
TEST_F(TutorialManagerTest, FeatureStartsSetTheRunningFlagButTheRaceAndQuestOnes) {
  VisitWith({});
  struct Case {
    const char* name;
    // A pointer to member lets the rows call different start methods through one loop. It fits the
    // starts that take no arguments; the race and quest starts need rectangles and are called
    // separately below.
    void (TutorialManager::*start)();
    bool sets;
  };
  const std::vector<Case> cases = {
      {"referral", &TutorialManager::StartReferralTutorial, true},
      {"wardrobe", &TutorialManager::StartWardrobeTutorial, true},
  };
  for (const Case& c : cases) {
    // Clears the flag left by the row before, so a set flag below comes from this row's start.
    Manager().FinishTutorial();
    (Manager().*c.start)();
    EXPECT_EQ(SceneData().IsInTutorial(), c.sets) << c.name;
  }
  // Plain objects with rectangles are enough here, because the case looks at the flag and not at
  // what the overlay shows. The info button is made a child of the popup and goes with it when the
  // popup is destroyed.
  engine::GameObject& popup = engine::GameObject::Create("RacePopup");
  auto& popupRect = popup.AddComponent<gui::RectTransform>();
  engine::GameObject& info = engine::GameObject::Create("InfoButton");
  auto& infoRect = info.AddComponent<gui::RectTransform>();
  info.transform().SetParent(&popup.transform(), false);
  // Both starting values are needed. From false one sees that the starts do not set the flag, from
  // true that they do not clear it.
  for (const bool before : {false, true}) {
    SceneData().SetIsInTutorial(before);
    Manager().StartKnightRaceTutorial(popupRect, infoRect, nullptr);
    Manager().StartSpaceRaceTutorial(popupRect, infoRect, nullptr);
    Manager().StartLavaQuestTutorial(infoRect, nullptr);
    EXPECT_EQ(SceneData().IsInTutorial(), before) << "the race and quest tutorials leave the flag as it was";
  }
  engine::Engine::Current().Destroy(popup);
  SceneData().SetIsInTutorial(true);
  EXPECT_FALSE(Manager().HasParrotEventTutorial()) << "never while a tutorial runs";
}

// Follows a level 1 player from entering the map to the first level, with no call of
// StartTutorial: the map has to choose the tutorial itself.
TEST_F(TutorialManagerTest, ANewPlayersMapPlaysTheIntroThenStartsTheFirstLevel) {
  // Set before the visit. With it the full check reports nothing due at level 1, until the manager
  // is told explicitly to offer the intro.
  setenv("TILVANE_SKIP_INTRO", "1", 1);
  VisitWith({1});
  EXPECT_FALSE(Manager().HasAnyTutorial(true)) << "a scripted run that starts on the map leaves the intro out";
  // Turns the intro back on for this visit, overriding what the environment variable left out.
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
    // Time runs before each tap so the line has a chance to appear. The dialog panel is looked up
    // again in every round because it need not be there yet, and its overlay button may be null.
    harness.RunFor(0.5);
    if (auto* panel = harness.Engine().FindObjectOfType<DialogPanelController>())
      if (panel->overlay != nullptr) panel->overlay->onClick.Invoke();
  }
  EXPECT_EQ(root.CurrentState(), app::GameState::CoreGame);
  EXPECT_EQ(App<app::CoreMetaData>().CoreLevelContext, app::CoreLevelContext::Main);
}

// The condition reads the stored task number and done flag on each call, so one visit serves all
// the rows.
TEST_F(TutorialManagerTest, TheDoTaskButtonTutorialIsDueForItsTaskOnly) {
  VisitWith({});
  const int number = Configs().doTaskButtonTutorialConfig.taskNumber;
  struct Case {
    int lastDone;
    bool done;
    bool due;
  };
  // For a configured task N the rows are: N - 1 done means that N is next and the tutorial is due;
  // N done means that its moment has passed; N - 1 done with the flag saved means that it was
  // already shown.
  for (const Case c : {Case{number - 1, false, true}, Case{number, false, false}, Case{number - 1, true, false}}) {
    Prefs().TasksData->SetLastDoneTaskNumber(c.lastDone);
    Prefs().MetaGameData->SetIsDoTaskButtonTutorialDone(c.done);
    EXPECT_EQ(Manager().HasDoTaskButtonTutorial(), c.due) << "last done " << c.lastDone << ", done " << c.done;
  }
}

// Uses a button the tutorial knows nothing about, to show that it listens on the buttons of the
// scene and removes those listeners again when it ends.
TEST_F(TutorialManagerTest, ATapOnAnySceneButtonEndsTheDoTaskButtonTutorialAndLeavesNoListener) {
  VisitWith({});
  // Created before the start, so it is in the scene when the tutorial attaches its listeners.
  engine::GameObject& object = engine::GameObject::Create("SomeButton");
  auto& button = object.AddComponent<gui::Button>();
  // Taken as a baseline instead of assuming zero. Growth shows that the tutorial attached itself,
  // and an equal count after the tap shows that it left nothing behind.
  const std::size_t before = button.onClick.Count();
  Manager().StartDoTaskButtonTutorial();
  // The tutorial waits for its configured delay before it shows anything; the extra tenth of a
  // second carries the run safely past that moment.
  harness.RunFor(Configs().doTaskButtonTutorialConfig.initialDelay + 0.1);
  ASSERT_EQ(Overlays().size(), 1u);
  EXPECT_TRUE(Overlays().front()->arrow1->gameObject().ActiveSelf());
  EXPECT_GT(button.onClick.Count(), before);
  // Everything up to the flag checks follows within this call. The overlay's removal is checked
  // after another frame.
  button.onClick.Invoke();
  EXPECT_EQ(button.onClick.Count(), before) << "the tutorial's listener went with it";
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{11});
  EXPECT_TRUE(Prefs().MetaGameData->IsDoTaskButtonTutorialDone());
  EXPECT_FALSE(SceneData().ShouldShowPlayButtonTutorial) << "a tap does not arm the play-button tutorial";
  EXPECT_FALSE(SceneData().IsInTutorial());
  harness.RunFrames(1);
  EXPECT_TRUE(Overlays().empty());
}

// The other way out of the same tutorial. Closing the list reports no analytics step, unlike a
// tap, but it leaves the play-button flag set, so the next check finds that tutorial due.
TEST_F(TutorialManagerTest, ClosingTheTaskListEndsTheDoTaskButtonTutorialAndArmsThePlayButtonOne) {
  VisitWith({});
  Manager().StartDoTaskButtonTutorial();
  harness.RunFor(Configs().doTaskButtonTutorialConfig.initialDelay + 0.1);
  // The event is fired directly, so the case does not depend on the list popup having been opened.
  Scene<TaskData>().OnTaskListClose.Invoke();
  EXPECT_TRUE(SceneData().ShouldShowPlayButtonTutorial);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_TRUE(Analytics().MapTutorialSteps.empty());
}

// The tutorial hangs on to the play button's own click, so both the tutorial's end and the
// button's usual action have to follow from one tap.
TEST_F(TutorialManagerTest, ThePlayButtonTapReportsItsStepClearsItsFlagAndStillOpensTheLevel) {
  VisitWith({});
  harness.RunFor(0.5);
  // The scene's flag makes this tutorial due, not the saved progress. It is set by hand here; in
  // play the closed task list sets it.
  SceneData().ShouldShowPlayButtonTutorial = true;
  SceneData().AreHudIconsOut = false;
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "PlayButtonTutorial");
  // This overlay is complete directly after the start, with hole, arrow and text, so no time has
  // to pass before the checks.
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), "Tutorial_playButtonTutorialConfig_text");
  engine::GameObject* play = harness.Engine().Find("PlayButton");
  ASSERT_NE(play, nullptr);
  // The step, the cleared flag and the released map are expected as soon as Invoke returns. The
  // level screen and the removal of the overlay get half a second more.
  play->GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{33});
  EXPECT_FALSE(SceneData().ShouldShowPlayButtonTutorial);
  EXPECT_FALSE(SceneData().IsInTutorial());
  harness.RunFor(0.5);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_EQ(States().CurrentState(), MetaSceneState::LevelStatus) << "the button's own action runs as usual";
}

// The first maps tutorial points at the maps button, then lets only the new map's pin be tapped; the tap is
// done (its flag kept) and the new map plays its scenario once it shows.
TEST_F(TutorialManagerTest, TheFirstMapsTutorialLeadsThroughTheMapsButtonToTheNewMapsPin) {
  // The unlock number comes from Authored() because the scene's records cannot be asked before the
  // visit. The variation flag is set so that tutorial does not compete for the start.
  VisitWith({3, Authored().mapsTutorialConfig.unlockTaskNumber, false, true});
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "MapsPart1Tutorial");
  harness.RunFor(1.0);
  ASSERT_EQ(Overlays().size(), 1u);
  const auto& config = Configs().mapsTutorialConfig;
  EXPECT_EQ(Overlays().front()->TextKey(), config.step1Text.tableEntryReference.key);
  // The button component sits below the object with this name, so it is looked for among the
  // children; true includes inactive ones.
  engine::GameObject* mapButton = harness.Engine().Find("MapButton");
  ASSERT_NE(mapButton, nullptr);
  mapButton->GetComponentInChildren<gui::Button>(true)->onClick.Invoke();
  harness.RunFor(0.5);
  EXPECT_EQ(Overlays().front()->TextKey(), config.step2Text.tableEntryReference.key);
  auto* popup = harness.Engine().FindObjectOfType<MapPopupController>();
  ASSERT_NE(popup, nullptr);
  // Index 1 is used below, so at least two pins have to exist.
  ASSERT_GE(popup->GetPins().size(), 2u);
  for (MapPinController* pin : popup->GetPins())
    EXPECT_EQ(pin->button->interactable, pin == popup->GetPin(1)) << "only the new map's pin takes taps";
  // The tap on the pin saves the flag at once. The name is then only required to differ, because
  // another tutorial may have become due in the meantime.
  popup->GetPin(1)->button->onClick.Invoke();
  EXPECT_TRUE(Prefs().MetaGameData->IsMapsPart1TutorialDone());
  EXPECT_NE(Manager().RunningTutorialName(), "MapsPart1Tutorial");
  // Leaves time for the map change and what it plays before the index is read.
  harness.RunFor(3.0);
  EXPECT_EQ(Scene<MapManager>().GetCurrentMapIndex(), 1) << "the pin switched the map";
  EXPECT_TRUE(Overlays().empty());
}

// A tutorial that cannot find its target has to give the map back, and must not count as shown.
TEST_F(TutorialManagerTest, TheFirstMapsTutorialWithoutTheMapsButtonEndsAtOnceWithoutItsFlag) {
  VisitWith({3, Authored().mapsTutorialConfig.unlockTaskNumber, false, true});
  // Renames one match per pass until the search finds none, so several objects with this name are
  // covered too. Renaming hides them from the search and leaves them otherwise in place.
  for (engine::GameObject* button = harness.Engine().Find("MapButton"); button != nullptr;
       button = harness.Engine().Find("MapButton"))
    button->SetName("ElsewhereButton");
  // The condition looks at the progress and not at the button, so the tutorial is still due and
  // really starts before it gives up.
  ASSERT_TRUE(Manager().HasAnyTutorial(false));
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "MapsPart1Tutorial");
  harness.RunFor(1.0);
  // Ended, yet not saved: the flag of the scene is clear while the stored mark stays false, which
  // is what lets a later check offer it again.
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Prefs().MetaGameData->IsMapsPart1TutorialDone()) << "offered again later";
  EXPECT_TRUE(Overlays().empty());
}

// Its flag is saved at the start, not at the end. A player who leaves during the map change is
// therefore not led through it a second time.
TEST_F(TutorialManagerTest, TheSecondMapsTutorialIsDoneFromItsStartAndASecondStartDoesNothing) {
  VisitWith({3, Authored().mapsTutorialConfig.part2UnlockTaskNumber, false, true, true});
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "MapsPart2Tutorial");
  EXPECT_TRUE(Prefs().MetaGameData->IsMapsPart2TutorialDone());
  // The map switches behind its loading screen, then the camera moves onto the place to tap.
  ASSERT_TRUE(harness.RunUntil([&] { return Overlays().size() == 1 && !Overlays().front()->HandAnimation().empty(); }, 60 * 15));
  // The map has already switched when the hand appears, so the index can be compared right after
  // the wait.
  EXPECT_EQ(Scene<MapManager>().GetCurrentMapIndex(), Configs().mapsTutorialConfig.part2MapIndex);
  // Must not add a second overlay. The saved flag makes the condition false although the first run
  // is still going, and the count of one below checks exactly that.
  Manager().StartTutorial();  // its own condition is false now; nothing else is due
  harness.RunFor(1.0);
  EXPECT_EQ(Overlays().size(), 1u);
  EXPECT_EQ(Overlays().front()->HandAnimation(), "click") << "the hand shows where to tap";
  // Opening the maps popup is what ends this tutorial. The camera lock has to go with it, or the
  // player could no longer move the map.
  App<app::MapData>().FireOnMapsPopupOpened();
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Scene<CameraMotionController>().IsLocked());
}

// Runs once per edition, since each edition has its own record with its own unlock number.
TEST_F(TutorialManagerTest, TheVariationTutorialReportsItsStepOnceAndEndsWhenThePopupCloses) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    auto& build = App<app::BuildConfigs>();
    // The build settings belong to the app and survive the visit, so the value is kept here and
    // written back at the end of the pass.
    const bool wasForeign = build.isForeign;
    build.isForeign = foreign;
    VisitWith({3, 2});
    // The scene hands its records out as const; the cast allows the case to change them. The
    // record of the other edition gets 99 as its unlock task, so with task 2 done a manager that
    // read the wrong record would find nothing due.
    auto& configs = const_cast<TutorialConfigs&>(Configs());
    // Only the edition's own record makes the tutorial due.
    (foreign ? configs.variationTutorialConfig : configs.foreignVariationTutorialConfig).unlockTaskNumber = 99;
    // The analytics counters belong to the app and would still hold the first edition's step when
    // the second one runs.
    Analytics().MapTutorialSteps.clear();
    Analytics().TutorialFinishes = 0;
    ASSERT_TRUE(Manager().HasAnyTutorial(false));
    Manager().StartTutorial();
    ASSERT_EQ(Manager().RunningTutorialName(), "ObjectVariationTutorial");
    // Saved at the start, like the second maps tutorial, and the camera is locked from the start
    // as well.
    EXPECT_TRUE(Prefs().MetaGameData->IsVariationTutorialDone());
    EXPECT_TRUE(Scene<CameraMotionController>().IsLocked());
    harness.RunFor(3.0);
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_EQ(Overlays().front()->HandAnimation(), "click_and_hold");
    auto& mapData = App<app::MapData>();
    // Opened twice without a close between, to show that the step and the finish are reported for
    // the first opening only.
    mapData.FireVariationPopupOpen();
    mapData.FireVariationPopupOpen();
    EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{37});
    EXPECT_EQ(Analytics().TutorialFinishes, 1);
    // Reporting the finish does not release the map. The flag and the camera lock last until the
    // popup closes, so the player chooses a look undisturbed.
    EXPECT_TRUE(SceneData().IsInTutorial());
    mapData.FireVariationPopupClose();
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(Scene<CameraMotionController>().IsLocked());
    (foreign ? configs.variationTutorialConfig : configs.foreignVariationTutorialConfig).unlockTaskNumber = 2;
    build.isForeign = wasForeign;
  }
}

// After its story, the tutorial leads through the task list and the first task to the choice of the fence's
// look and its confirmation.
TEST_F(TutorialManagerTest, TheSecondLevelTutorialLeadsThroughTheTaskListTheFirstTaskAndItsLooks) {
  // The arrow offset depends on the edition, so the whole walk is played once for each.
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    auto& build = App<app::BuildConfigs>();
    const bool wasForeign = build.isForeign;
    build.isForeign = foreign;
    Prefs().ResourcesData->SetStars(5);
    VisitWith({2});
    // Steps are compared as complete lists below, so those of the earlier pass have to go first.
    Analytics().MapTutorialSteps.clear();
    // No StartTutorial here: the map itself has to pick this tutorial for a level 2 player.
    ASSERT_TRUE(harness.RunUntil([&] { return Manager().RunningTutorialName() == "Level2Tutorial"; }, 60));
    const auto& config = Configs().level2Tutorial;
    ASSERT_TRUE(TapThrough(10, [&] { return !Overlays().empty() && Overlays().front()->TextKey() == config.step2TutorialText.tableEntryReference.key; }))
        << "after the story the task list button is shown";
    // One overlay serves all of the steps, so this reference can be kept while the texts change on
    // it.
    TutorialCanvasController& overlay = *Overlays().front();
    harness.Engine().Find("TaskListButton")->GetComponent<gui::Button>()->onClick.Invoke();
    ASSERT_TRUE(TapThrough(5, [&] { return overlay.TextKey() == config.step3TutorialText.tableEntryReference.key; }))
        << "the do-task button of the first card is shown";
    // The button is found by its tag. If several objects carry it the last one wins; if none does,
    // the pointer stays null and the assertion stops the case before it is used.
    gui::Button* doTask = nullptr;
    for (engine::GameObject* tagged : harness.Engine().FindGameObjectsWithTag("do_task_button_meta"))
      doTask = tagged->GetComponent<gui::Button>();
    ASSERT_NE(doTask, nullptr);
    // During the step the button is a child of the blocker, which lets it take taps while the rest
    // is held.
    EXPECT_EQ(doTask->transform().Parent(), &overlay.blockOverlay->transform()) << "lifted above the blocker";
    const engine::Vector2 offset = foreign ? config.taskListArrowOffsetLtR : config.taskListArrowOffsetRtL;
    std::vector<const gui::RectTransform*> scratch;
    // Asks for the button's centre in the overlay's coordinates, with pivot and anchor both in the
    // middle. The arrow should stand at that centre plus the edition's offset: a centre of (100,
    // 40) and an offset of (10, -20) would give (110, 20).
    const engine::Vector2 button =
        flow::tutorials::GetRectTransformLocation(*doTask->gameObject().GetComponent<gui::RectTransform>(), {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, scratch).position;
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.x, button.x + offset.x, 1e-2f);
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.y, button.y + offset.y, 1e-2f) << "the edition's offset over the button";
    // The tap reports step 4, after step 3 for the task list button, and returns the button to its
    // card before the task starts.
    doTask->onClick.Invoke();
    EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4}));
    EXPECT_NE(doTask->transform().Parent(), &overlay.blockOverlay->transform()) << "back on its card";
    // The task plays; its renovation offers the fence's looks: one is chosen, then confirmed.
    const engine::Ref<TutorialCanvasController> overlayShown(overlay);
    ASSERT_TRUE(TapThrough(30, [&] { return overlayShown && overlay.TextKey() == config.step4TutorialText.tableEntryReference.key; }))
        << "the looks are offered";
    harness.RunFrames(5);
    auto* popup = harness.Engine().FindObjectOfType<ObjectVariationsPopupController>();
    ASSERT_NE(popup, nullptr);
    std::vector<gui::Button*> looks;
    // False leaves inactive children out, so the count of four covers the looks on offer and not a
    // confirmation that is still hidden.
    for (gui::Button* button : overlay.blockOverlay->GetComponentsInChildren<gui::Button>(false)) looks.push_back(button);
    ASSERT_EQ(looks.size(), 4u) << "the new look and its three tints stand out, the confirmation waits";
    // One tap on the first look and one on the last: step 5 must appear once, so the choice is
    // closed by the first of them.
    looks.front()->onClick.Invoke();
    looks.back()->onClick.Invoke();  // a second tap does nothing more
    EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4, 5}));
    // The confirmation is looked for under the blocker, where it is lifted after a look has been
    // chosen. Its tap reports step 6 and saves the flag.
    engine::Transform* confirm = overlay.blockOverlay->transform().Find("ConfirmButton");
    ASSERT_NE(confirm, nullptr);
    confirm->gameObject().GetComponent<gui::Button>()->onClick.Invoke();
    EXPECT_EQ(Analytics().MapTutorialSteps, (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(Prefs().MetaGameData->IsLevel2TutorialDone());
    EXPECT_NE(Manager().RunningTutorialName(), "Level2Tutorial") << "the list reopens with the next task's tutorial";
    // Puts the edition back, as the settings outlive this visit.
    build.isForeign = wasForeign;
  }
}

// The list may come up without a button to point at. The tutorial then has to let go of the player
// and stay due.
TEST_F(TutorialManagerTest, TheSecondLevelTutorialWithoutADoTaskButtonEndsWithoutItsFlag) {
  VisitWith({2});
  harness.RunFor(0.5);
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "Level2Tutorial");
  // Lets the story pass and the first hint appear.
  harness.RunFor(2.0);
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn()) << "the hole stands on the task list button";
  EXPECT_EQ(overlay.TextKey(), "Tutorial_level2Tutorial_step2TutorialText");
  engine::GameObject* taskList = harness.Engine().Find("TaskListButton");
  ASSERT_NE(taskList, nullptr);
  taskList->GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{3});
  // Removes the tag from every match, so the tutorial's search for a do-task button comes back
  // empty while the list itself stays intact.
  for (engine::GameObject* tagged : harness.Engine().FindGameObjectsWithTag("do_task_button_meta")) tagged->SetTag("Untagged");
  // Tells the tutorial that the list has been built, which is the moment it looks for the button.
  // Without this signal it would still be waiting and the case would show nothing.
  SceneData().InvokeOnTaskListEntitiesUpdated();
  harness.RunFrames(5);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Prefs().MetaGameData->IsLevel2TutorialDone());
}


// Back from the first won level the map's first choice is the second-level tutorial, which teaches the first
// task through the list; the list opens by itself only after later levels, for the tasks that ask for it.
TEST_F(TutorialManagerTest, BackFromTheFirstWonLevelTheSecondLevelTutorialRunsBeforeTheListOpensByItself) {
  // Goes into a level and back before the visit, so the map is entered from a won level and not
  // from the start of the app. Time runs after each change of state to let it finish.
  auto backFromALevel = [&](const Progress& progress) {
    root.StateManager().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
    harness.RunFor(3.0);
    root.StateManager().ChangeState(app::GameState::Map);
    harness.RunFor(1.0);
    VisitWith(progress);
  };
  // Names the handler by its dynamic type, or gives null when no popup is open, so a wait can test
  // for any popup and an expectation for a particular one.
  auto shown = [&]() -> const std::type_info* {
    PopupHandler* current = Scene<PopupManager>().GetCurrentPopup();
    return current != nullptr ? &typeid(*current) : nullptr;
  };
  Prefs().ResourcesData->SetStars(5);
  backFromALevel({2});
  // The wait ends on whichever comes first, a tutorial or a popup. If the list opened too early
  // the wait would end with it, and the checks below would tell the two apart.
  ASSERT_TRUE(harness.RunUntil([&] { return !Manager().RunningTutorialName().empty() || shown() != nullptr; }, 60));
  // The shown mark of the list also has to stay clear, so a later return to the map can still open
  // it by itself.
  EXPECT_EQ(Manager().RunningTutorialName(), "Level2Tutorial");
  EXPECT_EQ(shown(), nullptr) << "the list waits for the tutorial, which opens it through its button";
  EXPECT_FALSE(SceneData().IsTaskListShownOnEnteringMeta);

  // With the first task done the next one asks for the list after a won level.
  backFromALevel({3, 1, true, true, true, true});
  ASSERT_TRUE(harness.RunUntil([&] { return shown() != nullptr; }, 60)) << "the list did not open by itself";
  EXPECT_EQ(shown(), &typeid(TaskListPopupHandler));
}

// The pre-level popup reaches the power-up tutorial through the map: at its level the buttons stand out after
// half a second, a tap ends it (step 39) and it is not offered again; outside a map scene it is not offered.
TEST_F(TutorialManagerTest, ThePowerUpTutorialOfThePreLevelPopupShowsItsButtonsAndEndsOnATap) {
  // The level comes from the design records, so the case follows a change there.
  const int level = App<app::DesignConfigs>().powerUpTutorialLevelNumber;
  // Resolved from the app's container and not from the visit's, so the reference stays usable
  // after the scene has been taken down at the end of the case.
  auto& access = App<level::IPowerUpTutorial>();
  Prefs().MetaGameData->SetIsPowerUpTutorialDone(false);
  VisitWith({level, 3, true, true, true, true});
  harness.RunFor(0.5);
  // The level is changed in storage without a new visit; the condition reads it at the time of the
  // question.
  Prefs().CoreGameData->SetCurrentLevel(level - 1);
  EXPECT_FALSE(access.HasPowerUpTutorial()) << "only at its level";
  Prefs().CoreGameData->SetCurrentLevel(level);
  ASSERT_TRUE(access.HasPowerUpTutorial());

  // A small popup with a canvas and a container of a definite size, which gives the hole something
  // to stand on.
  engine::GameObject& popup = engine::GameObject::Create("PreLevelPopup");
  popup.AddComponent<gui::RectTransform>();
  popup.AddComponent<gui::Canvas>();
  engine::GameObject& buttons = engine::GameObject::Create("PowerUps");
  auto& rect = buttons.AddComponent<gui::RectTransform>();
  buttons.transform().SetParent(&popup.transform(), false);
  rect.sizeDelta = {760, 240};
  Analytics().MapTutorialSteps.clear();
  // Goes through the interface the pre-level popup uses. The manager must nevertheless know it as
  // its running tutorial, and the map must be held at once.
  access.StartPowerUpTutorial(buttons.transform(), "level7_tutorial");
  EXPECT_TRUE(SceneData().IsInTutorial());
  EXPECT_EQ(Manager().RunningTutorialName(), "PowerupTutorialLevel7");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_TRUE(overlay.blockOverlay->ActiveSelf()) << "the popup is held at once";
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn());
  // 0.3 seconds lie before the half second and 0.3 + 0.4 = 0.7 after it, so the two waits enclose
  // the moment when the buttons are shown.
  harness.RunFor(0.3);
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn()) << "not before half a second";
  EXPECT_FALSE(overlay.IsScreenTapArmed());
  harness.RunFor(0.4);
  const auto& config = Configs().powerUpTutorialsConfig;
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.IsFollowingTarget()) << "the hole stands on the buttons";
  EXPECT_EQ(overlay.TextKey(), config.usePowerUpText.tableEntryReference.key);
  // The tap is armed a little later than the hole, once the demonstration is over, so two more
  // frames pass before it is checked.
  harness.RunFrames(2);
  ASSERT_TRUE(overlay.IsScreenTapArmed()) << "the popup's demonstration has no length here";
  EXPECT_FALSE(overlay.blockOverlay->ActiveSelf());
  EXPECT_TRUE(Analytics().MapTutorialSteps.empty());
  // Taken before the tap that destroys the overlay; the reference above must not be used after it.
  const engine::Ref<TutorialCanvasController> handle(overlay);
  overlay.screenButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{39});
  EXPECT_FALSE(handle.IsAlive()) << "the overlay goes";
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_TRUE(Prefs().MetaGameData->IsPowerUpTutorialDone());
  EXPECT_FALSE(access.HasPowerUpTutorial());

  // Without the popup's buttons it ends at once, not done, and the map is not held.
  Prefs().MetaGameData->SetIsPowerUpTutorialDone(false);
  // Started again and then robbed of its target: the buttons are destroyed inside the half second
  // wait. When the wait ends there is nothing to show, so the tutorial has to notice the loss
  // itself.
  Manager().StartPowerUpTutorial(buttons.transform(), "level7_tutorial");
  engine::Engine::Current().Destroy(buttons);
  harness.RunFor(0.7);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Prefs().MetaGameData->IsPowerUpTutorialDone());
  EXPECT_TRUE(Overlays().empty());
  engine::Engine::Current().Destroy(popup);

  // Scene objects first, then the scene with its container. References from Scene() must not be
  // used from here on, while the one resolved from the app still answers.
  DestroySceneObjects();
  scene.reset();
  EXPECT_FALSE(access.HasPowerUpTutorial()) << "no map, no tutorial: it stays due";
}

// The bomb, double-rocket and rainbow tutorials: the two other buttons are held until the tutorial's own is
// tapped; the tap reports its step, frees them and saves the flag. The rainbow one keeps its overlay.
TEST_F(TutorialManagerTest, APowerUpButtonTutorialHoldsTheOtherButtonsUntilItsOwnIsTapped) {
  using namespace flow::tutorials;
  struct Case {
    const char* name;
    int button;  // 0 bomb, 1 rainbow, 2 double rocket
    int step;
    bool keepsOverlay;
    bool (storage::MetaGameData::*done)() const;
  };
  const std::vector<Case> cases = {
      {"bomb", 0, 39, false, &storage::MetaGameData::IsBombBlasterTutorialDone},
      {"rainbow", 1, 40, true, &storage::MetaGameData::IsRainbowTutorialDone},
      {"double rocket", 2, 42, false, &storage::MetaGameData::IsDoubleRocketTutorialDone},
  };
  VisitWith({3, 3, true, true, true, true});
  harness.RunFor(0.5);
  const auto& config = Configs().powerUpTutorialsConfig;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Held for the whole row, because the condition is asked and buttons are tapped again after
    // the tutorial has ended.
    std::unique_ptr<PowerUpButtonTutorial> tutorial;
    int level = 0;
    if (c.button == 0) {
      // Built by the scene's container, which supplies what the class needs. Going past the
      // manager also means that nobody sets the running flag; the case does that itself before the
      // start.
      tutorial = scene->Container().Instantiate<BombBlasterTutorial>();
      level = config.bombTutorialLevelNumber;
    } else if (c.button == 1) {
      tutorial = scene->Container().Instantiate<RainbowTutorial>();
      level = config.rainbowTutorialLevelNumber;
    } else {
      tutorial = scene->Container().Instantiate<DoubleRocketTutorial>();
      level = config.doubleRocketTutorialLevelNumber;
    }
    // One level above and then the exact level, because the condition demands equality and not a
    // minimum.
    Prefs().CoreGameData->SetCurrentLevel(level + 1);
    EXPECT_FALSE(tutorial->HasCondition()) << "only at its level";
    Prefs().CoreGameData->SetCurrentLevel(level);
    EXPECT_TRUE(tutorial->HasCondition());

    engine::GameObject& frame = engine::GameObject::Create("Content");
    frame.AddComponent<gui::RectTransform>();
    engine::GameObject& container = engine::GameObject::Create("PowerUps");
    container.AddComponent<gui::RectTransform>();
    container.transform().SetParent(&frame.transform(), false);
    std::vector<gui::Button*> buttons;
    // The order matters. The positions 0, 1 and 2 are the button numbers in the rows and also the
    // order in which the buttons are handed to StartTutorial.
    for (const char* name : {"Bomb", "Rainbow", "DoubleRocket"}) {
      engine::GameObject& button = engine::GameObject::Create(name);
      button.AddComponent<gui::RectTransform>();
      button.transform().SetParent(&container.transform(), false);
      buttons.push_back(&button.AddComponent<gui::Button>());
    }
    Analytics().MapTutorialSteps.clear();
    // Set by hand so that the end of the tutorial has a flag to clear.
    SceneData().SetIsInTutorial(true);
    bool completed = false;
    tutorial->StartTutorial(container.transform(), *buttons[0], *buttons[1], *buttons[2], [&] { completed = true; });
    ASSERT_NE(tutorial->Canvas(), nullptr);
    const engine::Ref<TutorialCanvasController> overlay(*tutorial->Canvas());
    EXPECT_TRUE(overlay->IsTargetedBlurOverlayOn());
    // Exactly one of the three stays usable, the one whose index the row names.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->interactable, i == c.button) << "button " << i;
    // Picks another button for every row: 0 gives 1, 1 gives 2, and 2 wraps round to 0. Its click
    // must report nothing.
    buttons[(c.button + 1) % 3]->onClick.Invoke();
    EXPECT_TRUE(Analytics().MapTutorialSteps.empty()) << "another button's click does not end it";
    buttons[c.button]->onClick.Invoke();
    harness.RunFrames(1);
    // One step is reported, and all three buttons are usable again, including the two that were
    // held.
    EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{c.step});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(buttons[i]->interactable) << "button " << i;
    EXPECT_TRUE((Prefs().MetaGameData->*c.done)());
    EXPECT_FALSE(tutorial->HasCondition());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(completed) << "the caller's action is not run";
    // The overlay's fate differs between the rows, so the handle is compared with the row's value
    // and used below only if the overlay is still there.
    EXPECT_EQ(overlay.IsAlive(), c.keepsOverlay);
    if (overlay) {
      EXPECT_FALSE(overlay->IsTargetedBlurOverlayOn()) << "what it showed is hidden";
    }
    buttons[c.button]->onClick.Invoke();
    EXPECT_EQ(Analytics().MapTutorialSteps.size(), 1u) << "a second tap is the button's alone";
    // The overlay that was kept is removed here, so it does not lie over the next row.
    if (overlay) engine::Engine::Current().Destroy(overlay->gameObject());
    engine::Engine::Current().Destroy(frame);
    harness.RunFrames(1);
  }
}

// After the eighth task the map points at the task-list button above the blur; its click opens the list as
// usual, reports step 36, puts the button back as its parent's first child and clears the scene's flag.
TEST_F(TutorialManagerTest, TheTaskListButtonTutorialLiftsTheButtonAndItsClickOpensTheList) {
  VisitWith({9, 8, true, true, true, true});
  harness.RunFor(0.5);
  // The scene's flag asks for this tutorial; the level and task alone do not start it.
  SceneData().ShouldShowTaskListButtonTutorial = true;
  ASSERT_TRUE(Manager().HasAnyTutorial(false));
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "TaskListButtonTutorial");
  engine::GameObject* object = harness.Engine().Find("TaskListButton");
  ASSERT_NE(object, nullptr);
  // Remembered before the wait, since the button's parent changes as soon as it is lifted.
  engine::Transform* home = object->transform().Parent();
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  EXPECT_NE(object->transform().Parent(), &overlay.highlightContainer->transform()) << "not before the wait";
  // Past the configured wait. Before it the button has to be in its old place, afterwards in the
  // highlight container.
  harness.RunFor(Configs().taskListButtonTutorialConfig.initialDelay + 0.2);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_EQ(object->transform().Parent(), &overlay.highlightContainer->transform()) << "above the blur";
  EXPECT_EQ(overlay.TextKey(), Configs().taskListButtonTutorialConfig.text.tableEntryReference.key);
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  Analytics().MapTutorialSteps.clear();
  // One click has to do three things: report the step, return the button and clear the flag, and
  // still carry out the button's own action, which is checked after a second.
  object->GetComponent<gui::Button>()->onClick.Invoke();
  EXPECT_EQ(Analytics().MapTutorialSteps, std::vector<int>{36});
  EXPECT_EQ(object->transform().Parent(), home);
  // The position among the siblings counts as well as the parent, since it decides the drawing
  // order and, under a layout, the place.
  EXPECT_EQ(home->GetChild(0), &object->transform()) << "back as the first child";
  EXPECT_FALSE(SceneData().ShouldShowTaskListButtonTutorial);
  EXPECT_FALSE(SceneData().IsInTutorial());
  harness.RunFor(1.0);
  EXPECT_TRUE(Overlays().empty());
  PopupHandler* current = Scene<PopupManager>().GetCurrentPopup();
  ASSERT_NE(current, nullptr) << "the button opens the list as usual";
  // Compares the dynamic type of the handler, so another popup in its place would not pass.
  EXPECT_EQ(typeid(*current), typeid(TaskListPopupHandler));
}


// Without the task-list button on the map (hidden by the isolate mode, for one) the tutorial ends after its
// wait, unsaved: the scene still asks for it, and the map is not left blocked.
TEST_F(TutorialManagerTest, TheTaskListButtonTutorialWithoutTheButtonEndsAtOnceAndFreesTheMap) {
  VisitWith({9, 8, true, true, true, true});
  harness.RunFor(0.5);
  engine::GameObject* object = harness.Engine().Find("TaskListButton");
  ASSERT_NE(object, nullptr);
  // The pointer is kept so the button can be switched on again at the end; a search by name that
  // skips inactive objects would no longer find it.
  object->SetActive(false);
  SceneData().ShouldShowTaskListButtonTutorial = true;
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "TaskListButtonTutorial");
  // The missing button is noticed after the wait and not at the start, so the full delay has to
  // pass before the end can be checked.
  harness.RunFor(Configs().taskListButtonTutorialConfig.initialDelay + 0.2);
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_TRUE(Overlays().empty());
  // The flag is cleared by a click on the button, not by this way out, so the next check may start
  // the tutorial again.
  EXPECT_TRUE(SceneData().ShouldShowTaskListButtonTutorial) << "still due";
  object->SetActive(true);
}

// The clan tournament's older walk, which nothing starts any more: one tap a step it lifts the first crown,
// then each list with its tab (putting the last ones back first), switches the popup's tabs, and at the end
// opens the information and saves its flag.
TEST_F(TutorialManagerTest, TheClanTournamentWalkLiftsEachPartInTurnAndEndsOnTheInformation) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  // Created directly from the container, since no start method of the manager leads to it.
  auto tutorial = scene->Container().Instantiate<flow::tutorials::ClanTournamentTutorial>();
  Prefs().ClanTournamentEventData->SetIsTutorialShown(false);
  ASSERT_TRUE(tutorial->HasCondition());
  engine::GameObject& popup = engine::GameObject::Create("ClanTournamentPopup");
  popup.AddComponent<gui::RectTransform>();
  // Makes a direct child of the popup. The popup is therefore the home that a lifted part has to
  // return to.
  auto part = [&popup](const char* name) -> engine::Transform& {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<gui::RectTransform>();
    object.transform().SetParent(&popup.transform(), false);
    return object.transform();
  };
  engine::Transform& crown = part("Crown");
  engine::Transform& topTeams = part("TopTeams");
  engine::Transform& topTab = part("TopTeamsTab");
  engine::Transform& myTeam = part("MyTeam");
  engine::Transform& myTab = part("MyTeamTab");
  engine::Transform& info = part("InfoButton");
  // A log of the popup's callbacks in the order they come, which shows both that each ran once and
  // when.
  std::vector<std::string> actions;
  SceneData().SetIsInTutorial(true);
  // The crown is asked for by index, and the lookup gives one for index 0 and null otherwise. The
  // callbacks switch the popup's tabs between the steps, and the last one opens the information.
  tutorial->StartTutorial([&](int index) { return index == 0 ? &crown : nullptr; }, topTeams, topTab,
                          [&] { actions.push_back("myTeam"); }, myTeam, myTab, [&] { actions.push_back("topTeams"); },
                          info, [&] { actions.push_back("info"); });
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  const auto& config = Configs().clanTournamentTutorialConfig;
  // A part counts as lifted when its parent is the highlight container.
  auto lifted = [&overlay](engine::Transform& t) { return t.Parent() == &overlay.highlightContainer->transform(); };
  struct Step {
    std::string text;
    std::vector<engine::Transform*> up;
    std::vector<std::string> actions;
  };
  // A row gives the state before its tap: the text, the parts that are up, and the actions so far.
  // The actions add up, so the fifth row holds both tab changes. Parts not named in a row have to
  // be down.
  const std::vector<Step> steps = {
      {config.step1LocalizedText.tableEntryReference.key, {}, {}},
      {config.step2LocalizedText.tableEntryReference.key, {&crown}, {}},
      {config.step3LocalizedText.tableEntryReference.key, {&topTeams, &topTab}, {}},
      {config.step4LocalizedText.tableEntryReference.key, {&myTeam, &myTab}, {"myTeam"}},
      {config.step5LocalizedText.tableEntryReference.key, {&info}, {"myTeam", "topTeams"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_EQ(overlay.TextKey(), steps[i].text);
    for (engine::Transform* t : {&crown, &topTeams, &topTab, &myTeam, &myTab, &info}) {
      // Compares every part with the row, so a part left up from the step before fails here as
      // much as one that was not lifted.
      const bool up = std::find(steps[i].up.begin(), steps[i].up.end(), t) != steps[i].up.end();
      EXPECT_EQ(lifted(*t), up) << t->gameObject().Name();
    }
    EXPECT_EQ(actions, steps[i].actions);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    // Each tap leads to the state of the next row. The fifth tap has no row after it and ends the
    // walk.
    overlay.screenButton->onClick.Invoke();
  }
  EXPECT_EQ(actions.back(), "info");
  // All parts are back under the popup by now, so destroying it at the end takes them along.
  EXPECT_EQ(info.Parent(), &popup.transform()) << "put back";
  EXPECT_TRUE(Prefs().ClanTournamentEventData->IsTutorialShown());
  harness.RunFrames(1);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  engine::Engine::Current().Destroy(popup);
}

// The knight race and space race walks: the popup through a hole with the first text, a tap, the info button
// with the arrow and the second text, a tap; the popup's action runs before the flag is saved.
TEST_F(TutorialManagerTest, TheRaceTutorialsWalkThroughThePopupAndItsInfoButtonInTwoTaps) {
  // The two races share their walk and the type of their record. They differ in the stored data,
  // the configuration and the manager's methods, and the flag in the row selects among these.
  struct Case {
    const char* name;
    bool space;
  };
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  for (const Case& c : {Case{"knight race", false}, Case{"space race", true}}) {
    SCOPED_TRACE(c.name);
    // Both stores are used through the knight race type, so the checks below are written once.
    storage::KnightRaceData& data = c.space ? *Prefs().SpaceRaceData : *Prefs().KnightRaceData;
    const app::KnightRaceTutorial& config =
        c.space ? App<app::SpaceRaceConfig>().tutorialConfig : App<app::KnightRaceConfig>().tutorialConfig;
    data.SetIsTutorialDone(false);
    EXPECT_TRUE(c.space ? Manager().HasSpaceRaceTutorial() : Manager().HasKnightRaceTutorial());
    engine::GameObject& popup = engine::GameObject::Create("RacePopup");
    auto& popupRect = popup.AddComponent<gui::RectTransform>();
    popupRect.sizeDelta = {600, 900};
    engine::GameObject& info = engine::GameObject::Create("InfoButton");
    auto& infoRect = info.AddComponent<gui::RectTransform>();
    info.transform().SetParent(&popup.transform(), false);
    infoRect.sizeDelta = {80, 80};
    std::vector<std::string> seen;
    // Notes the state of the flag at the moment the popup's action runs. A plain counter would
    // show that it ran but not that it ran before saving.
    auto endAction = [&] { seen.push_back(data.IsTutorialDone() ? "after the flag" : "before the flag"); };
    SceneData().SetIsInTutorial(false);
    if (c.space) {
      Manager().StartSpaceRaceTutorial(popupRect, infoRect, endAction);
    } else {
      Manager().StartKnightRaceTutorial(popupRect, infoRect, endAction);
    }
    // These starts leave the running flag to the popup, and it was cleared two steps above, so it
    // has to be clear still.
    EXPECT_FALSE(SceneData().IsInTutorial()) << "the start leaves the flag";
    ASSERT_EQ(Overlays().size(), 1u);
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
    EXPECT_EQ(overlay.TextKey(), config.firstStepText.tableEntryReference.key);
    EXPECT_FALSE(overlay.arrow1->gameObject().ActiveSelf());
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    // The second step is set up inside this call: new text, arrow on, hole moved. No frame is
    // needed before the checks.
    overlay.screenButton->onClick.Invoke();
    EXPECT_EQ(overlay.TextKey(), config.secondStepText.tableEntryReference.key);
    EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
    // The arrow stands at the configured position as it is, with nothing added for the place of
    // the button.
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.x, config.arrowPosition.x, 1e-3f);
    EXPECT_NEAR(overlay.arrow1->anchoredPosition.y, config.arrowPosition.y, 1e-3f);
    EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn()) << "on the info button now";
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
    harness.RunFrames(1);
    // A single entry: the action ran once, and at that time the race was not yet marked as done.
    EXPECT_EQ(seen, std::vector<std::string>{"before the flag"});
    EXPECT_TRUE(data.IsTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(c.space ? Manager().HasSpaceRaceTutorial() : Manager().HasKnightRaceTutorial());
    // Takes the info button along and leaves the second race an empty scene to build its own popup
    // in.
    engine::Engine::Current().Destroy(popup);
    harness.RunFrames(1);
  }
}

// The lava quest points at its info button with no text; the tap saves its flag and opens the information.
TEST_F(TutorialManagerTest, TheLavaQuestTutorialPointsAtTheInfoButtonWithoutATextAndItsTapOpensTheInformation) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  // Clears the stored mark first, so the tutorial is due whatever an earlier default says.
  Prefs().LavaQuestData->SetIsTutorialDone(false);
  ASSERT_TRUE(Manager().HasLavaQuestTutorial());
  engine::GameObject& info = engine::GameObject::Create("InfoButton");
  auto& infoRect = info.AddComponent<gui::RectTransform>();
  // The size matters here, as the expected place of the arrow is derived from the corner of this
  // rectangle.
  infoRect.sizeDelta = {80, 80};
  int opened = 0;
  Manager().StartLavaQuestTutorial(infoRect, [&] { ++opened; });
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_FALSE(overlay.textPanelTransform->gameObject().ActiveSelf()) << "no text panel";
  // The arrow follows its target from frame to frame, so it gets two frames to reach its place.
  harness.RunFrames(2);
  const engine::Vector2 config = Configs().lavaQuestTutorialConfig.arrowPosition;
  std::vector<const gui::RectTransform*> scratch;
  const flow::tutorials::RectTransformLocation at =
      flow::tutorials::GetRectTransformLocation(infoRect, {0.5f, 0.5f}, {0.5f, 0.5f}, scratch);
  // The location is the centre, so half of the size is taken off to get the lower left corner. A
  // centre of (100, 50) with this 80 by 80 button gives (60, 10), and the arrow should stand at
  // that corner plus the configured offset.
  const engine::Vector2 corner{at.position.x - at.size.x / 2, at.position.y - at.size.y / 2};
  EXPECT_NEAR(overlay.arrow1->anchoredPosition.x, corner.x + config.x, 1e-2f);
  EXPECT_NEAR(overlay.arrow1->anchoredPosition.y, corner.y + config.y, 1e-2f) << "following the button's corner";
  EXPECT_EQ(opened, 0);
  // The single tap ends the tutorial. It has to open the information once and save the flag.
  overlay.screenButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Prefs().LavaQuestData->IsTutorialDone());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(Manager().HasLavaQuestTutorial());
  engine::Engine::Current().Destroy(info);
}


// The showdown's tutorial is offered only while the event runs and the player is out of a competition; it
// explains the event after half a second, and only a tap on the start button (through the hole) ends it and
// starts the match. Without a start button it ends at once, not done.
TEST_F(TutorialManagerTest, TheShowdownTutorialEndsOnlyOnItsStartButtonWhichStartsTheMatch) {
  using storage::InstantShowDownGameMode;
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& showdown = App<live_events::InstantShowDownManager>();
  auto& data = *Prefs().InstantShowDownData;
  struct Case {
    bool active;
    bool done;
    InstantShowDownGameMode mode;
    bool due;
  };
  // The first row meets all three conditions: the event is active, the tutorial is not done, and
  // the player is out of competition. Each of the other rows breaks one of them, so each condition
  // is seen to count by itself.
  for (const Case& c : {Case{true, false, InstantShowDownGameMode::OutOfCompetition, true},
                        Case{false, false, InstantShowDownGameMode::OutOfCompetition, false},
                        Case{true, true, InstantShowDownGameMode::OutOfCompetition, false},
                        Case{true, false, InstantShowDownGameMode::InCompetition, false}}) {
    showdown.liveEventClientData.isActive = c.active;
    data.SetIsInstantShowDownTutorialDone(c.done);
    data.SetInstantShowDownGameState(c.mode);
    EXPECT_EQ(Manager().HasInstantShowDownTutorial(), c.due)
        << c.active << c.done << static_cast<int>(c.mode);
  }
  data.SetIsInstantShowDownTutorialDone(false);
  int matches = 0;
  // With a null button there is nothing to end the tutorial on. The match action must not run
  // either: the counter is still 0 when it is checked further down.
  Manager().StartInstantShowDownTutorial(nullptr, [&] { ++matches; });
  EXPECT_FALSE(SceneData().IsInTutorial());
  // The overlay may still exist in this frame, so it is enough that it shows nothing. The frame
  // run below lets it go before the second start.
  EXPECT_TRUE(Overlays().empty() || !Overlays().front()->IsBlurOverlayOn());
  EXPECT_FALSE(data.IsInstantShowDownTutorialDone());
  harness.RunFrames(1);

  engine::GameObject& start = engine::GameObject::Create("StartButton");
  auto& rect = start.AddComponent<gui::RectTransform>();
  rect.sizeDelta = {300, 120};
  auto& button = start.AddComponent<gui::Button>();
  // The start proper. The button is handed over, but the tap will arrive through the overlay's own
  // button in the hole.
  Manager().StartInstantShowDownTutorial(&button, [&] { ++matches; });
  EXPECT_TRUE(SceneData().IsInTutorial());
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_TRUE(overlay.blockOverlay->ActiveSelf());
  // Just past the half second after which the first text comes; until then the blocker holds the
  // screen.
  harness.RunFor(0.6);
  const auto& config = Configs().instantShowDownTutorialConfig;
  EXPECT_EQ(overlay.TextKey(), config.step1Text.tableEntryReference.key);
  EXPECT_FALSE(overlay.blockOverlay->ActiveSelf());
  ASSERT_TRUE(overlay.IsScreenTapArmed());
  overlay.screenButton->onClick.Invoke();
  EXPECT_EQ(overlay.TextKey(), config.step2Text.tableEntryReference.key);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_FALSE(overlay.IsScreenTapArmed()) << "a tap outside the hole does nothing";
  // Invoked although the tap is not armed, to show that nothing listens to it any more. The match
  // counter stays at 0.
  overlay.screenButton->onClick.Invoke();
  EXPECT_EQ(matches, 0);
  ASSERT_NE(overlay.targetedBlurOverlayButton, nullptr);
  // The button inside the hole passes the tap on, so this one call has to end the tutorial, save
  // the flag and start the match.
  overlay.targetedBlurOverlayButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_EQ(matches, 1) << "the match starts";
  EXPECT_TRUE(data.IsInstantShowDownTutorialDone());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  // Leaves the event switched off and the player in no competition.
  showdown.liveEventClientData.isActive = false;
  data.SetInstantShowDownGameState(InstantShowDownGameMode::None);
  engine::Engine::Current().Destroy(start);
}


// The NL league's tutorial: the list is hidden for three frames, then Zara greets the player by name and walks
// through the first row's medals and rank, the list and the tickets, one tap each, in the edition's arrow
// offsets; at the play button a tap elsewhere does nothing, and its click ends the tutorial while the play
// action runs.
TEST_F(TutorialManagerTest, TheLeagueTutorialGreetsThePlayerByNameAndEndsOnThePlayButton) {
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "foreign edition" : "domestic edition");
    auto& build = App<app::BuildConfigs>();
    const bool wasForeign = build.isForeign;
    // Set before the visit, since the offsets are chosen by edition.
    build.isForeign = foreign;
    VisitWith({20, 30, true, true, true, true});
    harness.RunFor(0.5);
    auto& data = *Prefs().NLData;
    data.SetIsTutorialDone(false);
    // The event's state is half of the condition: with the tutorial not done it is still refused
    // while the event is None, and allowed as soon as it is Active.
    data.LiveEventData().eventState = live_events::EventState::None;
    EXPECT_FALSE(Manager().HasNLTutorial()) << "not while the event does not run";
    data.LiveEventData().eventState = live_events::EventState::Active;
    ASSERT_TRUE(Manager().HasNLTutorial());
    Prefs().SettingsData->SetPlayerName("Ilsa");

    // Builds a part with a rectangle of a definite size; without a parent it stays at the top of
    // the scene, which is how the popup itself is made.
    auto part = [](const char* name, engine::GameObject* parent) -> engine::GameObject& {
      engine::GameObject& object = engine::GameObject::Create(name);
      object.AddComponent<gui::RectTransform>().sizeDelta = {200, 80};
      if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
      return object;
    };
    engine::GameObject& popup = part("NLPopup", nullptr);
    engine::GameObject& records = part("Records", &popup);
    engine::GameObject& row = part("Record", &records);
    auto& record = row.AddComponent<live_events::LeaderboardRecordController>();
    // The record is given its two containers by hand. The tutorial points at the medals and the
    // rank through these fields.
    record.medalsContainer = &part("Medals", &row);
    record.rankingContainer = &part("Ranking", &row);
    engine::GameObject& tickets = part("TicketBar", &popup);
    engine::GameObject& play = part("PlayButton", &popup);
    auto& playButton = play.AddComponent<gui::Button>();
    int plays = 0;
    // The popup's own play action, attached before the tutorial starts, so the case can tell
    // whether the button still does its work besides ending the tutorial.
    playButton.onClick.Add([&] { ++plays; });

    Manager().StartNLTutorial(*records.GetComponent<gui::RectTransform>(), record,
                              *tickets.GetComponent<gui::RectTransform>(), playButton);
    EXPECT_TRUE(SceneData().IsInTutorial());
    EXPECT_FALSE(records.ActiveSelf()) << "the list is hidden first";
    // One frame is too early and 1 + 3 = 4 frames are enough, which encloses the three frames for
    // which the list stays hidden.
    harness.RunFrames(1);
    EXPECT_FALSE(records.ActiveSelf());
    harness.RunFrames(3);
    EXPECT_TRUE(records.ActiveSelf());
    ASSERT_EQ(Overlays().size(), 1u);
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    const auto& config = Configs().nlTutorialConfig;
    EXPECT_TRUE(overlay.zaraCharacter->ActiveSelf());
    EXPECT_FALSE(overlay.morvessaCharacter->ActiveSelf());
    const std::string greeting = overlay.textPanelText->GetText();
    // A reverse search that may start no later than position 0 tests for a prefix, so 0 means that
    // the text begins with the name and a space.
    EXPECT_EQ(greeting.rfind("Ilsa ", 0), 0u) << greeting;
    // The name and its space are five characters, so anything longer carries some text after the
    // greeting.
    EXPECT_GT(greeting.size(), 5u) << "then the first text";
    // Seven texts for seven taps, because the first step is already showing when the loop starts.
    const std::vector<std::string> keys = {
        config.step2Text.tableEntryReference.key, config.step3Text.tableEntryReference.key,
        config.step4Text.tableEntryReference.key, config.step5Text.tableEntryReference.key,
        config.step6Text.tableEntryReference.key, config.step7Text.tableEntryReference.key,
        config.step8Text.tableEntryReference.key};
    for (const std::string& key : keys) {
      ASSERT_TRUE(overlay.IsScreenTapArmed()) << "before " << key;
      overlay.screenButton->onClick.Invoke();
      EXPECT_EQ(overlay.TextKey(), key);
      // The arrow is checked at one step only, the one on the medals. It needs a frame to be
      // placed, and should then stand at the container's position plus the offset of this edition.
      if (key == config.step4Text.tableEntryReference.key) {
        harness.RunFrames(1);
        const engine::Vector2 offset = foreign ? config.step4ArrowOffsetForeign : config.step4ArrowOffset;
        const auto& medals = *record.medalsContainer->GetComponent<gui::RectTransform>();
        EXPECT_NEAR(overlay.arrow1->anchoredPosition.x, medals.anchoredPosition.x + offset.x, 1e-3f);
        EXPECT_NEAR(overlay.arrow1->anchoredPosition.y, medals.anchoredPosition.y + offset.y, 1e-3f)
            << "the edition's offset";
      }
    }
    EXPECT_FALSE(overlay.IsScreenTapArmed()) << "at the play button a tap elsewhere does nothing";
    // The tap is not armed, and invoking it anyway must leave the overlay alive and the flag
    // unsaved.
    overlay.screenButton->onClick.Invoke();
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_FALSE(data.IsTutorialDone());
    // Reaches two listeners, the popup's and the tutorial's, and both effects are checked.
    playButton.onClick.Invoke();
    harness.RunFrames(1);
    EXPECT_EQ(plays, 1) << "the play action runs as well";
    EXPECT_TRUE(data.IsTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(SceneData().IsInTutorial());
    // The tutorial's listener is gone by now, so a further click counts as a play and does nothing
    // else.
    playButton.onClick.Invoke();
    EXPECT_EQ(plays, 2);
    engine::Engine::Current().Destroy(popup);
    // The stored event state outlives the visit, so it is switched off before the next edition
    // begins.
    data.LiveEventData().eventState = live_events::EventState::None;
    build.isForeign = wasForeign;
  }
}

// The name of the object the overlay's hole follows (below).
std::string HoleName(const TutorialCanvasController& overlay);

// The NL event's popup starts that tutorial on its first opening while the event runs, on its own parts: the
// player's row, the ticket bar and the play button; it is not started over a running tutorial.
TEST_F(TutorialManagerTest, TheNLPopupsFirstOpeningWalksThroughItsOwnRowTicketsAndPlayButton) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  // Clears away what the map opened by itself, and waits for the closing to finish, so that the
  // popups below are the case's own.
  Scene<PopupManager>().ClosePopups(true);
  harness.RunFor(1.0);
  auto& data = *Prefs().NLData;
  data.SetIsTutorialDone(false);
  data.LiveEventData().eventState = live_events::EventState::Active;
  Prefs().SettingsData->SetPlayerName("Ilsa");
  // Six frames cover the building of the popup and the few frames for which its tutorial keeps the
  // list hidden. Gives null if no popup has come up.
  auto open = [this] {
    Scene<PopupManager>().ShowPopup<NLMainPopupHandler>();
    harness.RunFrames(6);
    return harness.Engine().FindObjectOfType<NLMainPopupController>();
  };
  auto close = [this] {
    Scene<PopupManager>().CloseCurrentPopup();
    harness.RunFor(1.0);
  };

  // First an opening that must stay without a tutorial: the event is active and the flag not
  // saved, so only the running flag holds it back.
  SceneData().SetIsInTutorial(true);  // another tutorial holds the map
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(Overlays().empty());
  close();
  SceneData().SetIsInTutorial(false);

  // The second opening meets the same data with the running flag cleared, so the tutorial has to
  // start by itself.
  NLMainPopupController* popup = open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Records().size(), 1u) << "before the first scores, the player's own row";
  EXPECT_EQ(popup->Records().front()->UserData().UserName, "Ilsa");
  EXPECT_EQ(Manager().RunningTutorialName(), "NLTutorial");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  // Seven taps lead from the first text to the eighth, at which the play button takes over.
  for (int step = 1; step < 8; ++step) {
    ASSERT_TRUE(overlay.IsScreenTapArmed()) << "step " << step;
    overlay.screenButton->onClick.Invoke();
  }
  EXPECT_EQ(overlay.TextKey(), Configs().nlTutorialConfig.step8Text.tableEntryReference.key);
  EXPECT_EQ(HoleName(overlay), "PlayButton");
  // The popup's real button this time. Its click has to end the tutorial and save the flag.
  popup->playButton->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_TRUE(data.IsTutorialDone());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(Manager().HasNLTutorial()) << "shown once";
  data.LiveEventData().eventState = live_events::EventState::None;
}

// From its level on, the map's referral tutorial holds the referral button in a round hole; the button's first
// click ends it, saved, and still opens the referral screen, and a later click does nothing more.
TEST_F(TutorialManagerTest, TheReferralMetaTutorialEndsOnTheReferralButtonsFirstClick) {
  // The tutorial is marked as shown in this progress, so the visit does not start it before the
  // case is ready.
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  const auto& config = Configs().referralTutorialConfig;
  auto& referral = *Prefs().ReferralData;
  struct Case {
    int level;
    bool shown;
    bool due;
  };
  // One level below the minimum is too early, the minimum itself is enough, and a higher level
  // with the mark saved is not due. The level is a lower bound here, not an exact match.
  for (const Case& c : {Case{config.minLevel - 1, false, false}, Case{config.minLevel, false, true},
                        Case{config.minLevel + 10, true, false}}) {
    SCOPED_TRACE(c.level);
    Prefs().CoreGameData->SetCurrentLevel(c.level);
    referral.SetIsMetaTutorialShown(c.shown);
    EXPECT_EQ(Manager().HasAnyTutorial(true), c.due);
  }
  Prefs().CoreGameData->SetCurrentLevel(config.minLevel);
  referral.SetIsMetaTutorialShown(false);
  // Keeps the second tutorial, the one inside the screen, from starting when the click opens that
  // screen, since it would hold the map again and hide the result.
  referral.SetIsTutorialShown(true);  // the screen then opens without its own tutorial
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "ReferralMetaTutorial");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn()) << "not before its delay";
  // The configured delay has passed; hole, arrow and text now stand together on the button.
  harness.RunFor(config.initialDelay + 0.2);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), config.metaStepText.tableEntryReference.key);
  EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the button goes on";
  engine::GameObject* object = harness.Engine().Find("ReferralButton");
  ASSERT_NE(object, nullptr);
  auto* button = object->GetComponent<gui::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  // The second click comes before any frame has run, while the overlay may still be waiting for
  // its removal. It must not end the tutorial a second time.
  button->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_TRUE(referral.IsMetaTutorialShown());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(handle.IsAlive());
  // The manager also has to forget its running tutorial, and with the mark saved the full check
  // finds nothing due.
  EXPECT_TRUE(Manager().RunningTutorialName().empty());
  EXPECT_FALSE(Manager().HasAnyTutorial(true));
  harness.RunFor(1.0);
  EXPECT_FALSE(harness.Engine().FindObjectsOfType<social::ReferralController>().empty())
      << "the button opens the referral screen as usual";
}

// A referral tutorial whose object is not in the scene ends at once without its flag, so the map (or the
// screen) is never left under the blur, and the tutorial is offered again later.
TEST_F(TutorialManagerTest, AReferralTutorialWithoutItsObjectEndsAtOnceUnsaved) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& referral = *Prefs().ReferralData;
  engine::GameObject* object = harness.Engine().Find("ReferralButton");
  ASSERT_NE(object, nullptr);
  // With the button switched off the map's tutorial has no target. The screen's tutorial has none
  // either, because no referral screen is opened in this case.
  object->SetActive(false);
  referral.SetIsMetaTutorialShown(false);
  referral.SetIsTutorialShown(false);
  struct Case {
    const char* name;
    bool screen;
  };
  // The two tutorials have separate marks, starts and conditions, and the row's flag chooses the
  // right one of each.
  for (const Case& c : {Case{"map", false}, Case{"screen", true}}) {
    SCOPED_TRACE(c.name);
    if (c.screen) {
      Manager().StartReferralTutorial();
    } else {
      Manager().StartTutorial();
    }
    // The start itself succeeds and holds the map; the missing object is noticed when the delay
    // has passed.
    ASSERT_TRUE(SceneData().IsInTutorial());
    harness.RunFor(Configs().referralTutorialConfig.initialDelay + 0.2);
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_TRUE(Overlays().empty());
    // Not saved, so the check below finds the tutorial due again.
    EXPECT_FALSE(c.screen ? referral.IsTutorialShown() : referral.IsMetaTutorialShown());
    EXPECT_TRUE(c.screen ? Manager().HasReferralTutorial() : Manager().HasAnyTutorial(true));
  }
  object->SetActive(true);
}

// The referral screen's first opening walks through its reward bar, the player's code and the share button,
// one tap each, and saves the flag; closing the screen mid-way ends the run unsaved.
TEST_F(TutorialManagerTest, TheReferralScreensTutorialWalksThroughTheBarTheCodeAndTheShareButton) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  const auto& config = Configs().referralTutorialConfig;
  auto& referral = *Prefs().ReferralData;
  referral.SetIsTutorialShown(false);
  // Creating the screen is enough to start the tutorial; the case makes no call to the manager.
  social::ReferralController* popup = Scene<social::ReferralController::Factory>().Create();
  ASSERT_NE(popup, nullptr);
  harness.RunFrames(2);
  ASSERT_EQ(Manager().RunningTutorialName(), "ReferralTutorial");
  harness.RunFor(config.initialDelay + 0.2);
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  // One text per target, in the order bar, code, share button. Each has to be in the hole, with
  // the hole following it, before its tap is given.
  for (const auto* text : {&config.step1Text, &config.step2Text, &config.step3Text}) {
    SCOPED_TRACE(text->tableEntryReference.key);
    EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
    EXPECT_TRUE(overlay.IsFollowingTarget());
    EXPECT_EQ(overlay.TextKey(), text->tableEntryReference.key);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
  }
  harness.RunFrames(1);
  EXPECT_TRUE(referral.IsTutorialShown());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  // The finished tutorial leaves the screen open, so it is closed here before the second run.
  popup->ClosePopUp();
  harness.RunFor(1.0);

  // The second run closes the screen at the first step. The tutorial belongs to the screen and has
  // to end with it, but without saving.
  referral.SetIsTutorialShown(false);
  popup = Scene<social::ReferralController::Factory>().Create();
  harness.RunFor(config.initialDelay + 0.2);
  ASSERT_EQ(Overlays().size(), 1u);
  popup->ClosePopUp();
  harness.RunFor(1.0);
  EXPECT_TRUE(Overlays().empty()) << "the run goes with its screen";
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(referral.IsTutorialShown());
}

// The medal race's walk, one tap a step: the first text names the race and its first prize; step 4 runs the
// popup's play action under three arrows on the play button, and steps 4 and 5 give the number of levels.
// A text with fewer places than the tutorial's arguments shows what it has, and its key is logged: here the
// race's first step, which names the race and its prize, given the second step's plain text.
TEST_F(TutorialManagerTest, ATutorialTextWithTooFewPlacesShowsWhatItHasAndIsLogged) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  Prefs().MedalRaceData->SetTitle("Spring Medals");
  // A reference to the app's own record, so the change below reaches the tutorial. The authored
  // text is kept and put back as soon as the start has used it.
  auto& config = App<app::MedalRaceConfig>().tutorialConfig;
  const app::LocalizationEntry authored = config.step1.text;
  // The second step's text has no places for arguments, while the first step passes the race's
  // name and its prize.
  config.step1.text = config.step2.text;
  std::vector<std::string> warnings;
  // Collects the warnings into the local list. The sink holds a reference to that list, so the
  // previous one is set again directly after the start, before the list can go out of scope.
  const core::Log::Sink previous = core::Log::SetSink([&warnings](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
  });
  engine::GameObject& play = engine::GameObject::Create("PlayButton");
  auto& playRect = play.AddComponent<gui::RectTransform>();
  Manager().StartMedalRaceTutorial([] {}, &playRect);
  core::Log::SetSink(previous);
  config.step1.text = authored;
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const std::string shown = overlay.textPanelText->GetText();
  // Moves on to the real second step, which shows the same text without arguments. If both steps
  // read alike, the surplus arguments changed nothing.
  overlay.screenButton->onClick.Invoke();
  EXPECT_EQ(shown, overlay.textPanelText->GetText()) << "the plain text as it stands";
  EXPECT_EQ(shown.find("Spring Medals"), std::string::npos);
  // The warning is recognised by the key of the text it complains about, so its wording is free to
  // change.
  const std::string key = config.step2.text.tableEntryReference.key;
  EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                          [&key](const std::string& line) { return line.find(key) != std::string::npos; }))
      << "the key is logged";
  engine::Engine::Current().Destroy(play);
}

TEST_F(TutorialManagerTest, TheMedalRaceTutorialNamesItsPrizeAndRunsThePlayActionUnderThreeArrows) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& data = *Prefs().MedalRaceData;
  // The event data is taken as a copy, changed and set again; changing the copy alone would have
  // no effect on the store.
  auto client = data.LiveEventClientData();
  client.isActive = false;
  data.SetLiveEventClientData(client);
  data.SetIsTutorialDone(false);
  EXPECT_FALSE(Manager().HasMedalRaceTutorial()) << "not while the race does not run";
  client.isActive = true;
  data.SetLiveEventClientData(client);
  ASSERT_TRUE(Manager().HasMedalRaceTutorial());
  const auto& race = App<app::MedalRaceConfig>();
  ASSERT_FALSE(race.medalRaceLeaderboardPrizes.empty());
  data.SetTitle("Spring Medals");
  auto prize = data.FirstPrize();
  // Ties the stored first prize to the first entry of the configured prizes, so the text that the
  // tutorial should show can be worked out below.
  prize.id = race.medalRaceLeaderboardPrizes.front().rewardId;
  data.SetFirstPrize(prize);
  // The prize's name in the current language, or the record's default text if the table has none.
  // It must not be empty, since an empty text would be found in any string and the check would
  // prove nothing.
  const std::string prizeText =
      App<app::StringDatabase>()
          .GetLocalizedString("LiveEvents", race.medalRaceLeaderboardPrizes.front().startPopupPrizeText.tableEntryReference)
          .value_or(race.medalRaceLeaderboardPrizes.front().startPopupPrizeText.defaultValue);
  ASSERT_FALSE(prizeText.empty());

  engine::GameObject& play = engine::GameObject::Create("PlayButton");
  auto& playRect = play.AddComponent<gui::RectTransform>();
  playRect.sizeDelta = {380, 130};
  int played = 0;
  Manager().StartMedalRaceTutorial([&] { ++played; }, &playRect);
  EXPECT_TRUE(SceneData().IsInTutorial());
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  const auto& config = race.tutorialConfig;
  const std::string levels = std::to_string(race.medalRaceTotalLevels);
  // The state expected before a step's tap. The count of plays is a running total, and the texts
  // listed have to appear somewhere in the panel.
  struct Step {
    const app::TutorialStepConfig* step;
    bool hole;
    int arrows;  // arrow 1 alone, or 2 to 4
    int played;
    std::vector<std::string> shows;
  };
  // The play action runs on the way into the fourth step, not when the tutorial ends, so the count
  // is 1 from that row on and does not rise again.
  const std::vector<Step> steps{{&config.step1, false, 0, 0, {"Spring Medals", prizeText}},
                                {&config.step2, true, 0, 0, {}},
                                {&config.step3, true, 1, 0, {}},
                                {&config.step4, true, 3, 1, {levels}},
                                {&config.step5, false, 0, 1, {levels}}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.step->text.tableEntryReference.key);
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_EQ(overlay.TextKey(), s.step->text.tableEntryReference.key);
    const std::string shown = overlay.textPanelText->GetText();
    for (const std::string& part : s.shows) EXPECT_NE(shown.find(part), std::string::npos) << shown;
    // An opening brace left in the text would mean that a placeholder got no argument.
    EXPECT_EQ(shown.find('{'), std::string::npos) << "every placeholder filled: " << shown;
    EXPECT_EQ(overlay.IsTargetedBlurOverlayOn(), s.hole);
    // The arrows form two groups: 1 stands for the first arrow alone, 3 for the second to fourth,
    // and 0 for none, so the first must be off while the other three are on.
    EXPECT_EQ(overlay.arrow1->gameObject().ActiveSelf(), s.arrows == 1);
    for (gui::RectTransform* arrow : {overlay.arrow2, overlay.arrow3, overlay.arrow4})
      EXPECT_EQ(arrow->gameObject().ActiveSelf(), s.arrows == 3);
    EXPECT_EQ(played, s.played);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
  }
  harness.RunFrames(1);
  EXPECT_EQ(played, 1);
  EXPECT_TRUE(data.IsTutorialDone());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(Manager().HasMedalRaceTutorial());
  engine::Engine::Current().Destroy(play);
}

// The lucky wheel's tutorial: three texts, with the stop button hidden and the close button covered; then the
// demonstration spin with the overlay out of the way; the collected prize brings the last text, whose tap saves
// the flag, uncovers the close button and hands the wheel back. Closing the popup mid-way ends it, unsaved.
TEST_F(TutorialManagerTest, TheLuckyWheelTutorialLetsThePlayerSpinOnceAndHandsTheWheelBack) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& reward = *Prefs().RewardData;
  const auto& config = Configs().luckyWheelTutorialConfig;
  // The run that is closed early comes first. It leaves the flag unsaved, and the flag is cleared
  // at the top of each pass anyway, so the second run starts from the same state.
  for (const bool closeMidway : {true, false}) {
    SCOPED_TRACE(closeMidway ? "closed mid-way" : "played through");
    reward.SetIsLuckyWheelTutorialDone(false);
    Scene<PopupManager>().ShowPopup<LuckyWheelPopupHandler>();
    // The popup starts its tutorial by itself once it is open, so the wait is for the overlay.
    ASSERT_TRUE(harness.RunUntil([&] { return !Overlays().empty(); }, 120));
    auto* popup = harness.Engine().FindObjectOfType<live_events::LuckyWheelPopUpController>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Manager().RunningTutorialName(), "LuckyWheelTutorial");
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    // Covered for the player, but the popup can still be closed by code, as the early run does
    // next.
    EXPECT_TRUE(popup->closeBlocker->gameObject().ActiveSelf()) << "the close button is covered";
    if (closeMidway) {
      popup->ClosePopup();
      harness.RunFor(1.0);
      // A tutorial must not outlive the popup it explains: the overlay goes, the map is released,
      // and the flag stays unsaved.
      EXPECT_FALSE(handle.IsAlive());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(reward.IsLuckyWheelTutorialDone());
      continue;
    }
    for (const auto* text : {&config.step1Text, &config.step2Text, &config.step3Text}) {
      SCOPED_TRACE(text->tableEntryReference.key);
      EXPECT_TRUE(overlay.IsBlurOverlayOn());
      EXPECT_EQ(overlay.TextKey(), text->tableEntryReference.key);
      // The button is hidden by a scale of zero and not by being switched off, so its scale is
      // what has to be looked at.
      EXPECT_EQ(popup->stopButton->transform().LocalScale().x, 0.0f) << "no stopping while the wheel is explained";
      ASSERT_TRUE(overlay.IsScreenTapArmed());
      overlay.screenButton->onClick.Invoke();
    }
    // The third tap opens the demonstration. No tap on the overlay is armed now, and the tutorial
    // waits for the prize.
    EXPECT_FALSE(overlay.IsBlurOverlayOn()) << "the demonstration spin is the player's";
    EXPECT_FALSE(overlay.IsScreenTapArmed());
    harness.RunFor(1.0);
    EXPECT_GT(popup->stopButton->transform().LocalScale().x, 0.0f) << "the stop button comes back for the spin";
    // Fired directly in place of a real spin and collection; it is the signal the tutorial waits
    // for.
    popup->OnTutorialPrizeCollected.Invoke();
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_EQ(overlay.TextKey(), config.step5Text.tableEntryReference.key);
    // The collected prize is not yet the end. The flag is saved by the tap on the last text.
    EXPECT_FALSE(reward.IsLuckyWheelTutorialDone());
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
    harness.RunFrames(1);
    EXPECT_TRUE(reward.IsLuckyWheelTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(popup->closeBlocker->gameObject().ActiveSelf());
    popup->OnTutorialPrizeCollected.Invoke();  // a late event of the popup reaches nothing
    EXPECT_FALSE(Manager().HasLuckyWheelTutorial());
    popup->ClosePopup();
    harness.RunFor(1.0);
  }
}

// The parrot's tutorial, reached through the host the map binds for the rope: nothing but the held screen
// until the rope has fallen; then a hole and an arrow on the parrot with the rope's chest locked; the parrot's
// click unlocks the chest, and its popup (its description hidden) scrolls back to the start before the jars
// are pointed at; three more taps save the flag and bring the description back.
TEST_F(TutorialManagerTest, TheParrotTutorialWaitsForTheRopeThenWalksThroughThePopupsJars) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& progression = *Prefs().ProgressionEventsData;
  const auto& config = Configs().parrotEventTutorialsConfig;
  auto& host = Scene<live_events::IParrotTutorialHost>();
  progression.SetIsParrotTutorialDone(false);
  // Works on a copy that has to be set back. The two values show that the tutorial depends on the
  // event being on.
  auto client = progression.ParrotLiveEventClientData();
  client.isActive = false;
  progression.SetParrotLiveEventClientData(client);
  EXPECT_FALSE(host.HasParrotEventTutorial()) << "not while the event is off";
  client.isActive = true;
  progression.SetParrotLiveEventClientData(client);
  ASSERT_TRUE(host.HasParrotEventTutorial());

  // Builds the rope with the parts the tutorial touches: a chest with a button, known to the rope
  // through its field, and a parrot whose button lies one level below it.
  engine::GameObject& ropeObject = engine::GameObject::Create("Rope");
  ropeObject.AddComponent<gui::RectTransform>();
  auto& rope = ropeObject.AddComponent<live_events::RopeController>();
  engine::GameObject& chest = engine::GameObject::Create("Chest");
  chest.AddComponent<gui::RectTransform>();
  auto& chestButton = chest.AddComponent<gui::Button>();
  chest.transform().SetParent(&ropeObject.transform(), false);
  rope.islandTreasureChestController = &chest.AddComponent<live_events::RopeItemController>();
  engine::GameObject& parrot = engine::GameObject::Create("Parrot");
  auto& parrotRect = parrot.AddComponent<gui::RectTransform>();
  parrot.transform().SetParent(&ropeObject.transform(), false);
  engine::GameObject& parrotButtonObject = engine::GameObject::Create("ParrotButton");
  parrotButtonObject.AddComponent<gui::RectTransform>();
  auto& parrotButton = parrotButtonObject.AddComponent<gui::Button>();
  parrotButtonObject.transform().SetParent(&parrot.transform(), false);
  // The button's ordinary action, opening the popup. The tutorial adds its own reaction to the
  // same click and then waits for this popup to appear.
  parrotButton.onClick.Add([this] { Scene<PopupManager>().ShowPopup<ParrotPopupHandler>(); });

  host.StartParrotEventTutorial(rope, parrotButton);
  ASSERT_EQ(Manager().RunningTutorialName(), "ParrotEventTutorial");
  // Not offered while it runs, although it is not yet saved as done.
  EXPECT_FALSE(Manager().HasParrotEventTutorial());
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  // Time alone must not move it on, since the rope has not reported that it has fallen.
  harness.RunFor(0.5);
  EXPECT_TRUE(overlay.blockOverlay->ActiveSelf()) << "the screen is held while the rope falls";
  EXPECT_FALSE(overlay.textPanelTransform->gameObject().ActiveSelf());
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn());

  // Stands for the end of the fall. The blocker goes, and hole, arrow and first text come within
  // this call.
  rope.OnRopeAnimFinished.Invoke();
  EXPECT_FALSE(overlay.blockOverlay->ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), config.step1Text.tableEntryReference.key);
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  // Both buttons hang on the same rope. Locking the chest leaves the parrot as the way forward.
  EXPECT_FALSE(chestButton.interactable) << "the chest cannot be opened while the parrot is shown";
  EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the parrot moves it on";
  rope.OnRopeAnimFinished.Invoke();  // a second fall reaches nothing
  EXPECT_EQ(overlay.TextKey(), config.step1Text.tableEntryReference.key);
  (void)parrotRect;

  // The locks change places: the chest is free again, and the parrot is held so that a second
  // click cannot open its popup twice.
  parrotButton.onClick.Invoke();
  EXPECT_TRUE(chestButton.interactable);
  EXPECT_FALSE(parrotButton.interactable);
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_FALSE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), config.step2Text.tableEntryReference.key);
  EXPECT_TRUE(overlay.blockOverlay->ActiveSelf());
  ASSERT_TRUE(harness.RunUntil([&] { return harness.Engine().FindObjectOfType<ui::ParrotPopupController>() != nullptr; }, 120));
  auto* popup = harness.Engine().FindObjectOfType<ui::ParrotPopupController>();
  ASSERT_NE(popup->description, nullptr);

  // The third text comes after the popup has scrolled back to its start, so the text is waited for
  // and not a fixed time.
  ASSERT_TRUE(harness.RunUntil([&] { return overlay.TextKey() == config.step3Text.tableEntryReference.key; }, 600));
  EXPECT_FALSE(popup->description->ActiveSelf()) << "the popup keeps its description back for the tutorial";
  EXPECT_FALSE(overlay.blockOverlay->ActiveSelf());
  // One arrow for each of the first two jars. No jar gives no arrow, one jar gives the first, and
  // two or more give both.
  EXPECT_EQ(overlay.arrow1->gameObject().ActiveSelf(), popup->jars.size() > 0);
  EXPECT_EQ(overlay.arrow2->gameObject().ActiveSelf(), popup->jars.size() > 1);
  for (const auto* text : {&config.step3Text, &config.step4Text, &config.step5Text}) {
    SCOPED_TRACE(text->tableEntryReference.key);
    EXPECT_EQ(overlay.TextKey(), text->tableEntryReference.key);
    EXPECT_FALSE(progression.IsParrotTutorialDone());
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
    // The second arrow belongs to the third text alone and has to be gone after its tap.
    if (text == &config.step3Text) {
      EXPECT_FALSE(overlay.arrow2->gameObject().ActiveSelf());
    }
  }
  harness.RunFrames(1);
  EXPECT_TRUE(progression.IsParrotTutorialDone());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  // What the tutorial held or hid is given back: the parrot's button and the popup's description.
  EXPECT_TRUE(parrotButton.interactable);
  EXPECT_TRUE(popup->description->ActiveSelf());
  EXPECT_FALSE(host.HasParrotEventTutorial());
  popup->ClosePopup();
  harness.RunFor(1.0);
  engine::Engine::Current().Destroy(ropeObject);
}

// The teams tournament's popup reaches the tutorial through the interface the map binds. Five taps: the crowns,
// the top teams lifted, then (the popup on its own-team tab) the player's team lifted after the top teams are
// back, and the info button; the end saves the flag and opens the information once.
TEST_F(TutorialManagerTest, TheTeamsTournamentTutorialPutsEachLiftedGroupBackBeforeTheNext) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& team = *Prefs().TeamData;
  team.SetIsTeamsTournamentTutorialDone(false);
  auto& tutorial = Scene<teams::ITeamsTournamentTutorial>();
  ASSERT_TRUE(tutorial.HasTeamsTournamentTutorial());
  engine::GameObject& popup = engine::GameObject::Create("TournamentPopup");
  popup.AddComponent<gui::RectTransform>().sizeDelta = {900, 1400};
  // Every part gets a holder of its own. With a common parent, a part put back in the wrong place
  // could go unnoticed.
  const auto part = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& holder = engine::GameObject::Create(std::string(name) + "Holder");
    holder.AddComponent<gui::RectTransform>();
    holder.transform().SetParent(&popup.transform(), false);
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<gui::RectTransform>().sizeDelta = {200, 100};
    object.transform().SetParent(&holder.transform(), false);
    return object;
  };
  engine::GameObject& crowns = part("Crowns");
  engine::GameObject& topTeams = part("TopTeams");
  engine::GameObject& myTeam = part("MyTeam");
  engine::GameObject& info = part("InfoButton");
  // The homes are noted before the start, while both groups are still where they belong.
  engine::Transform* topHome = topTeams.transform().Parent();
  engine::Transform* myHome = myTeam.transform().Parent();
  int tabChanges = 0;
  int infoOpened = 0;
  // The order of the arguments is the popup's contract: the callback after the top teams switches
  // to the player's own team, and the one before the info button opens the information.
  tutorial.StartTeamsTournamentTutorial(crowns.transform(), topTeams.transform(), [&] { ++tabChanges; }, myTeam.transform(),
                                        popup.transform(), [&] { ++infoOpened; }, info.transform());
  EXPECT_TRUE(SceneData().IsInTutorial());
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  engine::Transform* lifted = &overlay.highlightContainer->transform();
  const auto& config = App<app::TeamsTournamentConfig>().tutorialConfig;
  // A row describes what is up before its tap. In no row are both groups lifted.
  struct Step {
    const app::TutorialStepConfig* step;
    bool hole, topLifted, myLifted, arrow;
    int tabChanges;
  };
  // The fourth row has three changes at once: the top teams are home, the tab has been switched
  // once, and the player's team is up. The tab count stays at 1 in the fifth row.
  for (const Step& s : {Step{&config.step1, false, false, false, false, 0}, Step{&config.step2, true, false, false, false, 0},
                        Step{&config.step3, false, true, false, false, 0}, Step{&config.step4, true, false, true, false, 1},
                        Step{&config.step5, true, false, false, true, 1}}) {
    SCOPED_TRACE(s.step->text.tableEntryReference.key);
    EXPECT_EQ(overlay.TextKey(), s.step->text.tableEntryReference.key);
    EXPECT_EQ(overlay.IsTargetedBlurOverlayOn(), s.hole);
    EXPECT_EQ(topTeams.transform().Parent(), s.topLifted ? lifted : topHome);
    EXPECT_EQ(myTeam.transform().Parent(), s.myLifted ? lifted : myHome);
    EXPECT_EQ(overlay.arrow1->gameObject().ActiveSelf(), s.arrow);
    EXPECT_EQ(tabChanges, s.tabChanges);
    // The information must not open during the walk. Its one call comes from the fifth tap, after
    // the loop's last check.
    EXPECT_EQ(infoOpened, 0);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
  }
  harness.RunFrames(1);
  EXPECT_EQ(infoOpened, 1);
  EXPECT_TRUE(team.IsTeamsTournamentTutorialDone());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(tutorial.HasTeamsTournamentTutorial());
  // Destroys the holders and the parts with the popup, as everything is back in place.
  engine::Engine::Current().Destroy(popup);
}

// The tournament's popup closing while its tutorial runs (the player backs out of it) ends the tutorial unsaved:
// the lifted teams go home, the overlay goes and the map is free, and the popup's actions are never called.
TEST_F(TutorialManagerTest, AClosedTournamentPopupEndsItsTutorialUnsavedAndFreesTheMap) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& team = *Prefs().TeamData;
  team.SetIsTeamsTournamentTutorialDone(false);
  auto& tutorial = Scene<teams::ITeamsTournamentTutorial>();
  engine::GameObject& popup = engine::GameObject::Create("TournamentPopup");
  popup.AddComponent<gui::RectTransform>().sizeDelta = {900, 1400};
  const auto part = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.AddComponent<gui::RectTransform>().sizeDelta = {200, 100};
    object.transform().SetParent(&popup.transform(), false);
    return object;
  };
  engine::GameObject& topTeams = part("TopTeams");
  // One counter serves both callbacks, since neither of them may run in this case.
  int calls = 0;
  tutorial.StartTeamsTournamentTutorial(part("Crowns").transform(), topTeams.transform(), [&] { ++calls; },
                                        part("MyTeam").transform(), popup.transform(), [&] { ++calls; },
                                        part("InfoButton").transform());
  ASSERT_EQ(Overlays().size(), 1u);
  const engine::Ref<TutorialCanvasController> handle(*Overlays().front());
  // Two taps lead from the first step to the third, where the top teams are out of the popup.
  // Closing at this point is the case in which something has to be put back.
  for (int tap = 0; tap < 2; ++tap) Overlays().front()->screenButton->onClick.Invoke();
  EXPECT_NE(topTeams.transform().Parent(), &popup.transform()) << "the top teams are lifted at the third step";

  // What the popup calls when it closes. The teams go home within it, while the overlay gets one
  // frame to disappear.
  tutorial.EndTeamsTournamentTutorial();
  harness.RunFrames(1);
  EXPECT_EQ(topTeams.transform().Parent(), &popup.transform());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(team.IsTeamsTournamentTutorialDone());
  EXPECT_TRUE(tutorial.HasTeamsTournamentTutorial()) << "due again next time";
  EXPECT_EQ(calls, 0);
  tutorial.EndTeamsTournamentTutorial();  // nothing runs: nothing happens
  engine::Engine::Current().Destroy(popup);
}

// In the wardrobe's pre-activation phase the map points at the wardrobe button; its click moves the tutorial on
// without the pre-activation message, and the last tap saves the flag and gives the button its action back.
// Without the button the tutorial ends at once, unsaved. A second start while it runs does nothing.
TEST_F(TutorialManagerTest, TheWardrobePreActivationTutorialTakesTheButtonsClickWithoutItsMessage) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  const auto& wardrobe = App<app::WardrobeConfig>();
  auto& data = *Prefs().WardrobeData;
  struct Case {
    int level;
    bool shown;
    bool due;
  };
  // The rows give a half-open range: from the pre-activation level up to, but not including, the
  // activation level. The third row lies inside it and is refused for its saved mark, the fourth
  // lies just outside with the mark clear.
  for (const Case& c : {Case{wardrobe.preActivationLevel - 1, false, false}, Case{wardrobe.preActivationLevel, false, true},
                        Case{wardrobe.activationLevel - 1, true, false}, Case{wardrobe.activationLevel, false, false}}) {
    SCOPED_TRACE(c.level);
    Prefs().CoreGameData->SetCurrentLevel(c.level);
    data.SetIsPreActivationTutorialShown(c.shown);
    EXPECT_EQ(Manager().HasAnyTutorial(true), c.due);
  }
  Prefs().CoreGameData->SetCurrentLevel(wardrobe.preActivationLevel);
  data.SetIsPreActivationTutorialShown(false);
  // True finds the button even if the map has it switched off, which is needed because the first
  // pass runs without it.
  auto* button = harness.Engine().FindObjectOfType<WardrobeButtonController>(true);
  ASSERT_NE(button, nullptr);
  // The pass without the button comes first. It saves nothing, so the tutorial is still due for
  // the pass that plays it through.
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "with the button" : "without the button");
    button->gameObject().SetActive(present);
    Manager().StartTutorial();
    ASSERT_EQ(Manager().RunningTutorialName(), "WardrobePreActivationTutorial");
    harness.RunFor(Configs().wardrobePreActivationTutorialConfig.step1Delay + 0.2);
    if (!present) {
      EXPECT_TRUE(Overlays().empty());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(data.IsPreActivationTutorialShown());
      continue;
    }
    ASSERT_EQ(Overlays().size(), 1u);
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
    EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
    EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the button goes on";
    // Must leave the one overlay alone, even though the tutorial is not saved yet and its
    // condition would allow a start.
    Manager().StartTutorial();  // a second start while it runs
    EXPECT_EQ(Overlays().size(), 1u);
    // The popup that is current before the click, possibly none. The same one afterwards shows
    // that the button's usual message did not open.
    const auto messages = Scene<PopupManager>().GetCurrentPopup();
    // Goes through the controller's own handler, which decides between the message and the
    // tutorial.
    button->OnClick();
    harness.RunFrames(2);
    EXPECT_EQ(Scene<PopupManager>().GetCurrentPopup(), messages) << "no pre-activation message";
    EXPECT_FALSE(overlay.arrow1->gameObject().ActiveSelf());
    // A second delay lies between the click and the second text, and only then can a tap end the
    // tutorial.
    harness.RunFor(Configs().wardrobePreActivationTutorialConfig.step2Delay + 0.2);
    EXPECT_EQ(overlay.TextKey(), Configs().wardrobePreActivationTutorialConfig.step2Text.tableEntryReference.key);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();
    harness.RunFrames(1);
    EXPECT_TRUE(data.IsPreActivationTutorialShown());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(Manager().HasAnyTutorial(true));
  }
}

// Back from the fashion game with its third tutorial done, the map points at its play button once; the press
// on Play plays and saves the flag.
TEST_F(TutorialManagerTest, TheFashionGamesMapTutorialPointsAtThePlayButtonOnceItsThirdTutorialIsDone) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& fashion = *Prefs().FashionData;
  struct Case {
    bool thirdDone;
    bool metaDone;
    bool due;
  };
  // Three of the four combinations. The map's part needs the third tutorial of the game done and
  // its own mark not yet set.
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.thirdDone << c.metaDone);
    fashion.SetIsThirdTutorialDone(c.thirdDone);
    fashion.SetIsMetaTutorialDone(c.metaDone);
    EXPECT_EQ(Manager().HasAnyTutorial(true), c.due);
  }
  fashion.SetIsThirdTutorialDone(true);
  fashion.SetIsMetaTutorialDone(false);
  Manager().StartTutorial();
  ASSERT_EQ(Manager().RunningTutorialName(), "FashionGameMetaTutorial");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn()) << "not before its delay";
  // The delay is taken from the play button tutorial's record, while the text comes from the
  // fashion game's own.
  harness.RunFor(Configs().playButtonTutorialConfig.initialDelay + 0.2);
  EXPECT_TRUE(overlay.IsTargetedBlurOverlayOn());
  EXPECT_TRUE(overlay.IsFollowingTarget());
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), Configs().fashionGameMetaTutorialConfig.step2Text.tableEntryReference.key);
  // One press on Play, through the event system as a finger presses it, reaches Play and ends the tutorial;
  // no tap-anywhere layer lies over the hole to take it first.
  EXPECT_FALSE(overlay.IsScreenTapArmed());
  engine::GameObject* play = engine::Engine::Current().Find("PlayButton");
  ASSERT_NE(play, nullptr);
  gui::Button* playButton = play->GetComponent<gui::Button>();
  // The button may sit on the named object or below it, and the first active one among the
  // children is taken in the second case.
  if (playButton == nullptr) playButton = play->GetComponentsInChildren<gui::Button>(false).front();
  int plays = 0;
  playButton->onClick.Add([&plays] { ++plays; });
  // The simulated press goes through an event system, so one is created if the scene has none.
  if (gui::EventSystem::Current() == nullptr) harness.Engine().CreateGameObject("EventSystem").AddComponent<gui::EventSystem>();
  // A real press at the button's place, unlike the Invoke calls elsewhere. It fails if a layer
  // above takes the tap, which is the point of this check.
  EXPECT_EQ(gui::Click(playButton->gameObject()), gui::ClickResult::Clicked);
  harness.RunFrames(1);
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(fashion.IsMetaTutorialDone());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(handle.IsAlive());
}

// The fashion game's mini tutorial, as its activation popup starts it on closing: a moment later a hole and an
// arrow on the map's fashion game button; its click (its own action still runs) ends it without the flag.
TEST_F(TutorialManagerTest, TheFashionMiniTutorialPointsAtTheFashionButtonUntilItIsPressed) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& fashion = *Prefs().FashionData;
  fashion.SetIsMetaTutorialDone(false);
  // True also finds the button while it is switched off. It is then activated by hand, since the
  // tutorial needs a visible target.
  engine::GameObject* object = engine::Engine::Current().Find("FashionGameButton", true);
  ASSERT_NE(object, nullptr);
  object->SetActive(true);  // the map shows it once the fashion game is on
  // Goes through the interface that the activation popup uses. The map is held at once, but the
  // overlay comes a moment later.
  Scene<side_games::IFashionMiniTutorial>().StartFashionGameMetaMiniTutorial();
  EXPECT_TRUE(SceneData().IsInTutorial());
  EXPECT_TRUE(Overlays().empty()) << "nothing before its moment";
  harness.RunFor(0.3);
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_TRUE(overlay.IsBlurOverlayOn());
  EXPECT_EQ(HoleName(overlay), "FashionGameButton");
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), Configs().fashionGameMetaTutorialConfig.step1Text.tableEntryReference.key);
  EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the button moves it on";
  gui::Button* button = object->GetComponent<gui::Button>();
  if (button == nullptr) button = object->GetComponentsInChildren<gui::Button>(false).front();
  int presses = 0;
  // The case's own listener counts along, which shows that the tutorial does not swallow the
  // press.
  button->onClick.Add([&presses] { ++presses; });
  button->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_FALSE(fashion.IsMetaTutorialDone()) << "the mini part leaves the main part due";
}

}  // namespace
}  // namespace tilvane::meta

namespace tilvane::meta {
namespace {

// The name of the object the overlay's hole follows; empty without a hole.
std::string HoleName(const TutorialCanvasController& overlay) {
  // The target is asked for only while the hole is shown, so a target left from an earlier step is
  // not reported.
  const gui::RectTransform* target = overlay.IsTargetedBlurOverlayOn() ? overlay.HoleTarget() : nullptr;
  return target != nullptr ? target->gameObject().Name() : std::string();
}

// Both leagues' popups start their tutorial on their first opening, with the popup's own parts. Step by step
// the text and the part in the hole; the leaderboard tab then holds three sample rows, laid out and named by
// index, which go when the tutorial ends (played through or the popup closed), leaving the list to the popup.
TEST_F(TutorialManagerTest, TheLeagueTutorialsWalkThroughTheirPopupAndTakeTheirSampleRowsAway) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  struct Step {
    const app::TutorialStepConfig* config;
    const char* hole;
  };
  // The two generations keep their steps in separate records of the app.
  const auto& first = App<app::SquidGameConfig>().squidGameTutorialConfig;
  const auto& second = App<app::NewSquidGameConfig>().tutorialConfig;
  // Describes a league completely enough for one loop to play both: which store it uses, the name
  // of its tutorial, and its steps with the part expected in the hole.
  struct League {
    bool firstGeneration;
    const char* tutorial;
    std::vector<Step> steps;
    std::size_t leaderboardStep;  // the step that shows the sample rows
  };
  // The index counts from 0, so 4 is the fifth step in both lists. In the second league that is
  // step5, since step4Half takes a place of its own. An empty name means a step without a hole.
  const League leagues[] = {
      {true, "SquidGameTutorial",
       {{&first.step1, ""}, {&first.step2, "Cards"}, {&first.step3, "StepMarks"}, {&first.step4, ""},
        {&first.step5, "LeaderboardTab"}},
       4},
      {false, "NewSquidGameTutorial",
       {{&second.step1, ""}, {&second.step2, "DailyBar"}, {&second.step4, "LeagueSlider"},
        {&second.step4Half, "LeagueIcons"}, {&second.step5, "LeaderboardTab"}, {&second.step6, "TopPlayers"}},
       4}};
  for (const League& league : leagues) {
    // Each league is played to its end once and closed early once, because both ways have to take
    // the sample rows away.
    for (const bool closeMidway : {false, true}) {
      SCOPED_TRACE(std::string(league.tutorial) + (closeMidway ? ", closed mid-way" : ", played through"));
      storage::SquidGameData& firstData = *Prefs().SquidGameData;
      storage::NewSquidGameData& secondData = *Prefs().NewSquidGameData;
      // Exactly one league is active in a pass, and both flags are cleared, so neither the other
      // league nor an earlier pass affects it.
      firstData.LiveEventClientData().isActive = league.firstGeneration;
      firstData.SetTitle("Summer Cup");
      firstData.SetIsTutorialDone(false);
      secondData.LiveEventClientData().isActive = !league.firstGeneration;
      secondData.SetTitle("Summer Cup");
      secondData.SetIsTutorialDone(false);
      const auto done = [&] { return league.firstGeneration ? firstData.IsTutorialDone() : secondData.IsTutorialDone(); };
      // The factories return different types. The cast to the common base gives the conditional
      // expression one type for both branches.
      live_events::MissionLeaguePopupController* popup =
          league.firstGeneration
              ? static_cast<live_events::MissionLeaguePopupController*>(
                    Scene<live_events::SquidGamePopupController::Factory>().Create())
              : Scene<live_events::NewSquidGamePopupController::Factory>().Create();
      ASSERT_NE(popup, nullptr);
      // The popup closes in the course of the case, and the handle can still be asked afterwards.
      const engine::Ref<live_events::MissionLeaguePopupController> popupHandle(popup);
      harness.RunFrames(2);
      ASSERT_EQ(Manager().RunningTutorialName(), league.tutorial);
      EXPECT_TRUE(SceneData().IsInTutorial());
      ASSERT_EQ(Overlays().size(), 1u);
      TutorialCanvasController& overlay = *Overlays().front();
      const engine::Ref<TutorialCanvasController> handle(overlay);
      // A part of the popup, valid as long as the popup is open. The checks after the loop
      // therefore go through newly found popups.
      engine::Transform& rows = popup->topPlayersRecordsContainer->transform();
      EXPECT_NE(overlay.textPanelText->GetText().find("Summer Cup"), std::string::npos) << "the welcome names the league";
      for (std::size_t i = 0; i < league.steps.size(); ++i) {
        const Step& step = league.steps[i];
        SCOPED_TRACE(step.config->text.tableEntryReference.key);
        // Gives a step a few frames to show its tab and lay out its rows before it is examined.
        harness.RunFrames(4);
        EXPECT_EQ(overlay.TextKey(), step.config->text.tableEntryReference.key);
        EXPECT_EQ(HoleName(overlay), step.hole);
        // The leaderboard tab opens with its own step and stays open for those after it.
        EXPECT_EQ(popup->leaderboardTab->ActiveSelf(), i >= league.leaderboardStep);
        // The fourth step of the first league is different: no blur, but a blocker, so the player
        // sees the tab's button under the arrow and moves on by a tap on the screen.
        if (league.firstGeneration && i == 3) {
          EXPECT_FALSE(overlay.IsBlurOverlayOn());
          EXPECT_TRUE(overlay.blockOverlay->ActiveSelf()) << "the tab's button is pointed at, not pressed";
          EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
        }
        if (i >= league.leaderboardStep) {
          ASSERT_EQ(rows.ChildCount(), 3);
          const bool foreign = App<app::BuildConfigs>().isForeign;
          // The names of the sample rows depend on the edition, in the order of their ranks.
          const char* nicknames[] = {foreign ? "Ilsabet" : "vazo", foreign ? "Redor" : "riv izer",
                                     foreign ? "Redodu" : "Morvessa"};
          for (int row = 0; row < 3; ++row) {
            auto* record = rows.GetChild(row)->gameObject().GetComponent<live_events::LeaderboardRecordController>();
            ASSERT_NE(record, nullptr);
            // Rows count from 0 and ranks from 1, so the first row has rank 1.
            EXPECT_EQ(record->Rank(), row + 1);
            EXPECT_EQ(record->ShownName(), nicknames[row]);
            // The index is the last character of the child's name: in row 2, the first two
            // children end in the digit 2.
            for (int child = 0; child < 2; ++child) {
              const std::string& childName = rows.GetChild(row)->GetChild(child)->gameObject().Name();
              EXPECT_EQ(childName.back(), static_cast<char>('0' + row)) << childName;
            }
            EXPECT_NE(rows.GetChild(row)->GetChild(2)->gameObject().Name().back(), static_cast<char>('0' + row))
                << "only the first two children carry the index";
          }
          // Leaves the loop with the rows in place. Closing earlier would not show that they are
          // cleared away.
          if (closeMidway) break;
        } else {
          EXPECT_EQ(rows.ChildCount(), 0);
        }
        ASSERT_TRUE(overlay.IsScreenTapArmed());
        overlay.screenButton->onClick.Invoke();
      }
      if (closeMidway) popup->ClosePopup();
      harness.RunFor(1.0);
      EXPECT_FALSE(handle.IsAlive());
      EXPECT_FALSE(SceneData().IsInTutorial());
      // Saved when it was played through, and not when the popup was closed on the way.
      EXPECT_EQ(done(), !closeMidway);
      EXPECT_FALSE(popupHandle.IsAlive()) << "the popup closes at the end and the league opens again";
      // Looks at the league popups that are open now. A sample name in one of them would mean that
      // the rows had stayed behind; each popup is then closed for the next pass.
      for (auto* open : harness.Engine().FindObjectsOfType<live_events::MissionLeaguePopupController>()) {
        for (auto* row : open->topPlayersRecordsContainer->GetComponentsInChildren<live_events::LeaderboardRecordController>(true))
          EXPECT_TRUE(row->ShownName() != "vazo" && row->ShownName() != "Ilsabet") << "no sample row in the reopened popup";
        open->ClosePopup();
      }
      harness.RunFor(1.0);
    }
  }
}

// The second league's start popup hands over to its icon part: ten frames later the map's league button is in
// the hole, and its click (which opens the league as usual) saves the flag. Without the button the part ends
// at once, unsaved, and the map is free.
TEST_F(TutorialManagerTest, TheSecondLeaguesIconTutorialWaitsTenFramesAndEndsOnTheButtonsClick) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  storage::NewSquidGameData& data = *Prefs().NewSquidGameData;
  data.LiveEventClientData().isActive = true;
  data.SetTitle("Summer Cup");
  // The HUD's league button shows itself once the league's state is staged; here it stands on its own.
  engine::GameObject* button = engine::Engine::Current().Find("NewSquidGameButton");
  // If the map has no such object, one with the same name is made, because the tutorial looks the
  // button up by name.
  if (button == nullptr) {
    button = &engine::GameObject::Create("NewSquidGameButton");
    button->AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
    button->AddComponent<gui::Button>();
  }
  // The saved mark is reset at the top of each pass, so the second one is due although the first
  // has played to its end.
  for (const bool withButton : {true, false}) {
    SCOPED_TRACE(withButton ? "with the button" : "without the button");
    data.SetIsIconTutorialDone(false);
    data.LiveEventClientData().isActive = true;
    button->SetActive(withButton);
    ASSERT_TRUE(Manager().HasNewSquidGameIconTutorial());
    auto* start = Scene<live_events::NewSquidGameActivationPopupController::Factory>().Create();
    harness.RunFrames(2);
    // The start popup's own button leads to the tutorial. The map is held from this click on,
    // before anything can be seen.
    start->OnStartButtonClicked();
    EXPECT_TRUE(SceneData().IsInTutorial());
    // Eight frames lie before the tenth and 8 + 3 = 11 after it, so the two runs enclose the
    // moment when the button is looked for.
    harness.RunFrames(8);
    EXPECT_TRUE(Overlays().empty()) << "nothing before the tenth frame";
    harness.RunFrames(3);
    if (!withButton) {
      EXPECT_TRUE(Overlays().empty());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(data.IsIconTutorialDone());
      // Switches the button on again before leaving, as the pointer is the safe way to reach an
      // inactive object.
      button->SetActive(true);
      continue;
    }
    ASSERT_EQ(Overlays().size(), 1u);
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    EXPECT_EQ(HoleName(overlay), "NewSquidGameButton");
    EXPECT_NE(overlay.textPanelText->GetText().find("Summer Cup"), std::string::npos);
    EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the button moves it on";
    // The button is pressed itself and not through the overlay. Its click saves the mark and ends
    // the tutorial.
    button->GetComponent<gui::Button>()->onClick.Invoke();
    harness.RunFrames(1);
    EXPECT_TRUE(data.IsIconTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(Manager().HasNewSquidGameIconTutorial());
    harness.RunFor(1.0);
    // The click may have opened the league, so whatever league popup is there is closed.
    for (auto* open : harness.Engine().FindObjectsOfType<live_events::MissionLeaguePopupController>()) open->ClosePopup();
    harness.RunFor(1.0);
  }
}

// The wardrobe's activation popup, on closing, starts the wardrobe tutorial: the map's wardrobe button in the
// hole opens the wardrobe itself; there the popup's panels are lifted above the blur with its navigation held,
// a change of panel asks for an outfit, and trying one puts everything back and saves the flag. Closing the
// wardrobe mid-way, or a map without the button, ends it unsaved and frees the map.
TEST_F(TutorialManagerTest, TheWardrobeTutorialLiftsThePanelsUntilAnOutfitIsTried) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  const auto& wardrobe = App<app::WardrobeConfig>();
  auto& data = *Prefs().WardrobeData;
  // At the activation level the wardrobe itself is open to the player, unlike in the phase before
  // it.
  Prefs().CoreGameData->SetCurrentLevel(wardrobe.activationLevel);
  auto* button = harness.Engine().FindObjectOfType<WardrobeButtonController>(true);
  ASSERT_NE(button, nullptr);
  // The three endings of this tutorial. The order of the loop puts the two that save nothing
  // first.
  enum class Run { PlayedThrough, ClosedInside, NoButton };
  for (const Run run : {Run::NoButton, Run::ClosedInside, Run::PlayedThrough}) {
    SCOPED_TRACE(static_cast<int>(run));
    data.SetIsTutorialDone(false);
    button->gameObject().SetActive(run != Run::NoButton);
    Scene<PopupManager>().ShowPopup<WardrobeActivationPopupHandler>(false);
    side_games::WardrobeActivationPopupController* activation = nullptr;
    // The pointer is assigned inside the condition, so the wait ends with the popup already in
    // hand.
    ASSERT_TRUE(harness.RunUntil(
        [&] { return (activation = harness.Engine().FindObjectOfType<side_games::WardrobeActivationPopupController>()) != nullptr; },
        120));
    harness.RunFor(0.5);
    // The tutorial starts when this popup has closed, for which the following second leaves time.
    activation->continueButton->onClick.Invoke();
    harness.RunFor(1.0);
    // Without a target the tutorial has already ended by now, without an overlay and without
    // saving.
    if (run == Run::NoButton) {
      EXPECT_TRUE(Overlays().empty());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(data.IsTutorialDone());
      continue;
    }
    ASSERT_EQ(Manager().RunningTutorialName(), "WardrobeTutorial");
    ASSERT_EQ(Overlays().size(), 1u);
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    EXPECT_EQ(HoleName(overlay), button->gameObject().Name());
    EXPECT_EQ(overlay.TextKey(), Configs().wardrobeTutorialConfig.step1Text.tableEntryReference.key);
    EXPECT_FALSE(overlay.IsScreenTapArmed()) << "only the button goes on";
    Manager().StartWardrobeTutorial();  // a second start while it runs
    EXPECT_EQ(Overlays().size(), 1u);
    // During the tutorial the click opens the wardrobe at once, and the wait below looks for that
    // popup.
    button->OnClick();
    side_games::WardrobePopupController* popup = nullptr;
    ASSERT_TRUE(harness.RunUntil(
        [&] { return (popup = harness.Engine().FindObjectOfType<side_games::WardrobePopupController>()) != nullptr; }, 60))
        << "the click opens the wardrobe, not the activation popup";
    harness.RunFor(0.5);
    // The container is the panels' home. It has to be empty while they are lifted and hold them
    // again at the end.
    engine::Transform& container = *popup->PopupPanelContainer();
    engine::Transform& characters = popup->charactersPanelGroup->transform();
    EXPECT_EQ(characters.Parent(), &overlay.highlightContainer->transform()) << "the panels stand above the blur";
    EXPECT_EQ(container.ChildCount(), 0);
    // With the close button locked the player cannot leave by it; ClosePopup in the early run
    // stands for any other way out.
    EXPECT_FALSE(popup->closeButton->interactable);
    EXPECT_FALSE(overlay.IsTargetedBlurOverlayOn());
    if (run == Run::ClosedInside) {
      popup->ClosePopup();
      harness.RunFor(1.0);
      EXPECT_FALSE(handle.IsAlive());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(data.IsTutorialDone());
      continue;
    }
    ASSERT_FALSE(popup->CharacterButtons().empty());
    // Choosing a character changes the panel, which brings the third text but does not finish the
    // tutorial.
    popup->CharacterButtons().front()->button->onClick.Invoke();
    harness.RunFor(1.0);
    EXPECT_EQ(overlay.TextKey(), Configs().wardrobeTutorialConfig.step3Text.tableEntryReference.key);
    EXPECT_FALSE(data.IsTutorialDone());
    // Reports that an outfit was tried. This is the real end: the flag is saved, the panels go
    // home, and the close button works again.
    popup->FireOutfitInteraction();
    harness.RunFrames(1);
    EXPECT_TRUE(data.IsTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_EQ(characters.Parent(), &container);
    EXPECT_TRUE(popup->closeButton->interactable);
    popup->ClosePopup();
    harness.RunFor(1.0);
  }
}

// The prize in box's first round brings the map's hint: after its delay the four boxes stand lifted under
// arrows, any box goes on (and opens as usual), the grand prize is pointed at, and a tap saves the flag with
// the collected row drawn on top again. The new stage's hint is saved as it starts; the jester's ends on the
// continue button. A game popup without its boxes leaves the first round's hint unsaved and the map free.
TEST_F(TutorialManagerTest, ThePrizeInBoxHintsPointAtTheBoxesTheContinueButtonAndTheFifthLevel) {
  // The referral mark and the others are set in this progress, so no map tutorial is in the way of
  // the popup's hints.
  VisitWith({60, 30, true, true, true, true});
  harness.RunFor(0.5);
  storage::MonetizationEventsData& data = *Prefs().MonetizationEventsData;
  const auto& config = Configs().prizeInBoxTutorialConfig;
  data.SetIsPrizeInBoxTutorialShown(false);
  data.SetHasJesterTutorialShown(false);
  data.SetIsPrizeInBoxNewStageTutorialShown(false);
  // Called before the game popup exists. It has to return without holding the map, and the hint
  // must stay due.
  Manager().StartPrizeInBoxTutorial();  // no game popup: nothing to point at
  EXPECT_TRUE(Overlays().empty());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_TRUE(Manager().HasPrizeInBoxTutorial());

  // Gives the player a free round, so the play button below can start one.
  data.SetHasFreePrizeInBox(true);
  Scene<PopupManager>().ShowPopup<PrizeInBoxPopupHandler>(false);
  live_events::PrizeInBoxPopupController* popup = nullptr;
  ASSERT_TRUE(harness.RunUntil(
      [&] { return (popup = harness.Engine().FindObjectOfType<live_events::PrizeInBoxPopupController>()) != nullptr; }, 120));
  harness.RunFor(0.5);
  // The home of the boxes and of the continue button. If the popup names no panel, the parent of
  // the first box is taken.
  engine::Transform& panel = popup->popupPanel != nullptr ? popup->popupPanel->transform() : *popup->boxes.front()->transform().Parent();
  // Starting the first round brings the hint; it is not started through the manager.
  popup->OnPlayClicked();
  ASSERT_EQ(Manager().RunningTutorialName(), "PrizeInBoxTutorial");
  ASSERT_EQ(Overlays().size(), 1u);
  TutorialCanvasController& overlay = *Overlays().front();
  const engine::Ref<TutorialCanvasController> handle(overlay);
  EXPECT_EQ(popup->boxes.front()->transform().Parent(), &panel) << "nothing before the delay";
  harness.RunFor(config.initialDelay + 0.2);
  EXPECT_EQ(overlay.TextKey(), config.step1Text.tableEntryReference.key);
  // All four boxes become children of the blocker, so each of them can be tapped while the rest of
  // the popup is held.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->boxes[static_cast<std::size_t>(i)]->transform().Parent(), &overlay.blockOverlay->transform());
  for (auto* arrow : {overlay.arrow1, overlay.arrow2, overlay.arrow3, overlay.arrow4}) EXPECT_TRUE(arrow->gameObject().ActiveSelf());
  // The third box, to show that the hint does not depend on the first one. Every box has to
  // return, not only the one that was tapped.
  popup->boxes[2]->_boxButton->onClick.Invoke();
  for (auto* box : popup->boxes) EXPECT_EQ(box->transform().Parent(), &panel);
  EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf()) << "on the grand prize";
  EXPECT_FALSE(overlay.arrow2->gameObject().ActiveSelf());
  EXPECT_EQ(overlay.TextKey(), config.step2Text.tableEntryReference.key);
  // Opening a box is the middle of the hint. The flag is saved by the tap on the grand prize's
  // text.
  EXPECT_FALSE(data.IsPrizeInBoxTutorialShown());
  ASSERT_TRUE(overlay.IsScreenTapArmed());
  overlay.screenButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_TRUE(data.IsPrizeInBoxTutorialShown());
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  engine::GameObject* collected = engine::Engine::Current().Find("CollectedPrizes");
  ASSERT_NE(collected, nullptr);
  // The last child of a parent is drawn on top of its siblings, so the collected row has to be at
  // index ChildCount() - 1.
  EXPECT_EQ(collected->transform().Parent()->GetChild(collected->transform().Parent()->ChildCount() - 1), &collected->transform());

  // The tap on this hint just removes it, since its mark is already saved.
  Manager().StartNewStageTutorial();
  EXPECT_TRUE(data.IsPrizeInBoxNewStageTutorialShown()) << "saved as it starts";
  ASSERT_EQ(Overlays().size(), 1u);
  EXPECT_EQ(Overlays().front()->TextKey(), config.newStageText.tableEntryReference.key);
  Overlays().front()->screenButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_FALSE(SceneData().IsInTutorial());

  // Switched on by hand, because the jester's hint needs the continue button as its target.
  popup->continueButton->gameObject().SetActive(true);
  Manager().StartJesterTutorial();
  ASSERT_EQ(Overlays().size(), 1u);
  EXPECT_EQ(Overlays().front()->TextKey(), config.jesterText.tableEntryReference.key);
  // Lifted to the blocker like the boxes were, and back in the panel after its click.
  EXPECT_EQ(popup->continueButton->transform().Parent(), &Overlays().front()->blockOverlay->transform());
  EXPECT_FALSE(Overlays().front()->IsScreenTapArmed()) << "only the continue button goes on";
  popup->continueButton->onClick.Invoke();
  harness.RunFrames(1);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_EQ(popup->continueButton->transform().Parent(), &panel);
  popup->ClosePopup();
  harness.RunFor(1.0);
}

// The cat event's screen starts the cat's tutorial when it opens. The texts of the cat's moods come only when the
// animation before them has played out: a tap meanwhile does nothing, and the completion of another animation
// (the idle's loops, another track) does not move it on. The last step lifts the flower counter under an arrow;
// its tap saves the flag and sends the cat away. Closed mid-way, the screen ends it, not done.
TEST_F(TutorialManagerTest, TheCatTutorialWaitsForEachOfTheCatsAnimationsBeforeItsText) {
  VisitWith({20, 30, true, true, true, true});
  harness.RunFor(0.5);
  auto& progression = *Prefs().ProgressionEventsData;
  const auto& config = Configs().catEventTutorialsConfig;
  // The early run comes first and leaves the flag unsaved; every pass clears the flag itself
  // before the screen opens.
  for (const bool closeMidway : {true, false}) {
    SCOPED_TRACE(closeMidway ? "closed mid-way" : "played through");
    progression.SetIsCatTutorialDone(false);
    Scene<PopupManager>().ShowPopup<CatProgressionEventPopupHandler>();
    ASSERT_TRUE(harness.RunUntil([&] { return !Overlays().empty(); }, 120));
    auto* screen = harness.Engine().FindObjectOfType<live_events::CatProgressionEventController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Manager().RunningTutorialName(), "CatEventTutorial");
    EXPECT_TRUE(screen->IsInTutorial());
    EXPECT_FALSE(screen->description->ActiveSelf()) << "the cat's texts take its place";
    // Changes the stored number while the tutorial runs, to show that the text of the screen keeps
    // up with it.
    progression.SetCatEventFlowers(4);
    EXPECT_EQ(screen->flowersText->GetText(), "4") << "the counter follows the player's flowers";
    TutorialCanvasController& overlay = *Overlays().front();
    const engine::Ref<TutorialCanvasController> handle(overlay);
    anim::SkeletonAnimation& cat = *screen->spine;
    // The counter is still in its place at the first step, so its parent gives the panel to which
    // both it and the cat have to return.
    engine::Transform* panel = screen->flowers->transform().Parent();
    anim::AnimationState& state = cat.GetAnimationState();
    // The name of the animation on track 0, or an empty text if that track is idle.
    const auto playing = [&] { return state.GetCurrent(0) != nullptr ? state.GetCurrent(0)->AnimationName() : std::string(); };
    EXPECT_TRUE(cat.gameObject().ActiveInHierarchy()) << "the cat comes out";
    EXPECT_TRUE(cat.transform().IsChildOf(overlay.highlightContainer->transform())) << "above the blur";
    harness.RunFrames(1);
    // The overlay may have another scale than the screen. The world scale is compared so that the
    // cat neither grows nor shrinks when she is lifted.
    EXPECT_FLOAT_EQ(cat.transform().LossyScale().x, panel->LossyScale().x) << "at her size on the screen";
    EXPECT_EQ(playing(), "step_1_2_5_idle");
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_EQ(overlay.TextKey(), config.step1Text.tableEntryReference.key);
    // Closing at the first text. The tutorial ends with the screen and is not saved.
    if (closeMidway) {
      screen->ClosePopup();
      harness.RunFor(1.0);
      EXPECT_FALSE(handle.IsAlive());
      EXPECT_FALSE(SceneData().IsInTutorial());
      EXPECT_FALSE(progression.IsCatTutorialDone());
      continue;
    }
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    // The second text is shown without the blur but with the blocker, and the tap after it starts
    // the first of the animations.
    overlay.screenButton->onClick.Invoke();
    EXPECT_FALSE(overlay.IsBlurOverlayOn());
    EXPECT_TRUE(overlay.blockOverlay->ActiveSelf());
    EXPECT_EQ(overlay.TextKey(), config.step2Text.tableEntryReference.key);
    ASSERT_TRUE(overlay.IsScreenTapArmed());
    overlay.screenButton->onClick.Invoke();

    // A pair of animations and the text that follows them: the start plays once, and its end
    // brings both the idle and the text.
    struct Mood {
      const char* start;
      const char* idle;
      const app::LocalizationEntry* text;
    };
    // The third pair returns to the idle of the first step, so the last text is spoken in the
    // cat's opening pose.
    for (const Mood& mood : {Mood{"step_3_start", "step_3_idle", &config.step3Text},
                             Mood{"step_4_start", "step_4_idle", &config.step4Text},
                             Mood{"step_4_to_step_5", "step_1_2_5_idle", &config.step5Text}}) {
      SCOPED_TRACE(mood.start);
      EXPECT_EQ(playing(), mood.start);
      EXPECT_FALSE(overlay.textPanelTransform->gameObject().ActiveSelf()) << "no text while the cat moves";
      EXPECT_FALSE(overlay.IsScreenTapArmed()) << "a tap does nothing meanwhile";
      // Another animation completes first, on another track.
      anim::TrackEntry* other = state.SetAnimation(1, mood.idle, false);
      // Played at twenty times its speed, the extra animation is over within the eight frames
      // below, while the mood's own start on track 0 is still running.
      other->TimeScale = 20.0f;
      harness.RunFrames(8);
      EXPECT_TRUE(other->IsComplete());
      // Frees the second track, so that the check of the next mood starts without it.
      state.ClearTrack(1);
      EXPECT_FALSE(overlay.textPanelTransform->gameObject().ActiveSelf()) << "another animation's end does not count";
      // Waits for the real end of the start animation, however long it is.
      ASSERT_TRUE(harness.RunUntil([&] { return overlay.TextKey() == mood.text->tableEntryReference.key; }, 240));
      EXPECT_EQ(playing(), mood.idle) << "the start is followed by its idle";
      ASSERT_TRUE(overlay.IsScreenTapArmed());
      // No tap at the fifth text, as it would end the tutorial before the counter has been
      // examined.
      if (mood.text != &config.step5Text) overlay.screenButton->onClick.Invoke();
    }
    // The counter, above the blur under the arrow.
    EXPECT_TRUE(overlay.IsBlurOverlayOn());
    EXPECT_FALSE(overlay.blockOverlay->ActiveSelf());
    EXPECT_TRUE(overlay.arrow1->gameObject().ActiveSelf());
    EXPECT_TRUE(screen->flowers->transform().IsChildOf(overlay.highlightContainer->transform()));
    EXPECT_FALSE(progression.IsCatTutorialDone());
    // The last tap. It saves the flag, hides the cat and puts both lifted parts back into the
    // panel.
    overlay.screenButton->onClick.Invoke();
    harness.RunFrames(1);
    EXPECT_TRUE(progression.IsCatTutorialDone());
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(SceneData().IsInTutorial());
    EXPECT_FALSE(screen->IsInTutorial()) << "the screen has its action back";
    EXPECT_TRUE(screen->description->ActiveSelf());
    EXPECT_FALSE(cat.gameObject().ActiveSelf()) << "the cat goes away";
    EXPECT_EQ(screen->flowers->transform().Parent(), panel) << "the counter is back in its screen";
    EXPECT_EQ(cat.transform().Parent(), panel);
    // After her return the world scale is compared again, since moving between parents could have
    // changed it.
    EXPECT_FLOAT_EQ(cat.transform().LossyScale().x, panel->LossyScale().x);
    EXPECT_FALSE(Manager().HasCatEventTutorial());
    progression.SetIsCatTutorialDone(false);
    // The mark is cleared and the running flag set, so the refusal through the host interface can
    // come only from the other tutorial. Both values are put back afterwards.
    SceneData().SetIsInTutorial(true);
    EXPECT_FALSE(Scene<live_events::ICatEventTutorialHost>().HasCatEventTutorial()) << "not over another tutorial";
    SceneData().SetIsInTutorial(false);
    progression.SetIsCatTutorialDone(true);
    screen->ClosePopup();
    harness.RunFor(1.0);
  }
}

}  // namespace
}  // namespace tilvane::meta
