/*
 * Opens the variations popup over one object and checks which look it starts on, what a press, a
 * confirm and a close do, and what gets saved and reported. The fixture binds its own recording
 * members into the container, so the popup's controllers act on the same objects the tests read
 * afterwards. A test puts the saved, unlocked or chosen looks in place, calls ShowPopup, presses
 * buttons through onClick and then runs the harness while the popup animates. That state has to be
 * set before ShowPopup, because the popup picks its starting button as it opens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MapFeatureFakes.h"
#include "analytics/IMetaProgressEventEmitter.h"
#include "app/services/LogHelper.h"
#include "app/services/MapData.h"
#include "level_scene/testing/AnalyticsBindings.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/ScrollRect.h"
#include "platform/services/AnalyticsRecorder.h"
#include "storage/MetaGameData.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::meta {
namespace {

// The defaulted equality compares all three fields, so a test can match a whole list of events in
// one expectation.
struct VariationEvent {
  std::string objectName;
  int variationIndex;
  int taskNumber;
  bool operator==(const VariationEvent&) const = default;
};

// Keeps reports in arrival order, so a report sent twice shows up as a longer list and fails the
// comparison.
class RecordingProgress final : public analytics::IMetaProgressEventEmitter {
 public:
  void ObjectVariation(const std::string& objectName, int variationIndex, int taskNumber) override {
    events.push_back({objectName, variationIndex, taskNumber});
  }
  std::vector<VariationEvent> events;
};

using fixtures::VariationChoice;

// The shipped popup and button templates over a sofa with three variations, in a kit wired as the game's.
class ObjectVariationsPopupTest : public ui::UIKitFixture {
 protected:
  static constexpr const char* Sofa = "Map0_Sofa";

  // The body runs once all members are constructed, so they can be bound here although they are
  // declared further down. The templates are registered before the factories below read them from
  // prefabs, and the bindings are in place before Initialize.
  ObjectVariationsPopupTest() {
    // The sofa has no look templates here: it logs each look it cannot show.
    app::LogHelper::SetSink([this](core::LogLevel, std::string_view message) { log.emplace_back(message); });
    RegisterMetaSceneTemplates(prefabs);
    level::testing::BindAnalytics(container, recorder);
    container.Bind<analytics::IMetaProgressEventEmitter>().FromInstance(progress);
    container.Bind<app::MapData>().FromInstance(mapData);
    container.Bind<MetaSceneData>().FromInstance(sceneData);
    container.Bind<TaskData>().FromInstance(taskData);
    container.Bind<TaskManager>().FromInstance(tasks);
    container.Bind<TaskStepManager>().FromInstance(steps);
    container.Bind<MapObjectsManager>().FromInstance(objects);
    container.BindFactory<ObjectVariationsPopupController::Factory>().FromComponentInNewTemplate(prefabs.objectVariations);
    container.BindFactory<ObjectVariationButtonController::Factory>().FromComponentInNewTemplate(
        prefabs.objectVariationButton);
    Initialize();
    engine::GameObject& sofa = engine::GameObject::Create(Sofa);
    facade = &sofa.AddComponent<ObjectFacade>();
    auto& controller = sofa.AddComponent<ObjectController>();
    // Facade and controller are joined by hand in both directions, since the sofa is built from
    // bare components.
    controller.facade = facade;
    controller.mapData = &mapData;
    facade->objectController = &controller;
    facade->transformationType = app::TransformationType::RenovateWithVariations;
    // The count runs on for the whole test, so a test takes its value before the step it wants to
    // measure.
    mapData.OnVariationApply.Add([this] { ++looksShown; });
    // Two related tasks make the reported number meaningful: the confirm test expects 7, the
    // second entry, and would fail on 3.
    taskData.ObjectNameToRelatedTasks[Sofa] = {{3, false}, {7, false}};
  }

  ~ObjectVariationsPopupTest() override {
    // A popup still open leaves MapData's event as it goes: before this fixture's MapData does.
    engine::Engine& engine = engine::Engine::Current();
    for (ObjectVariationsPopupController* popup : engine.FindObjectsOfType<ObjectVariationsPopupController>(true))
      engine.DestroyImmediate(popup->gameObject());
    // The constructor's sink captures this fixture and writes to log. It is replaced before log is
    // destroyed, but after the popups are gone, so messages from their teardown still have a place
    // to go.
    app::LogHelper::SetSink({});
  }

  // Opens the popup for the sofa with the given extra looks and waits for its entrance.
  // `entrance` seconds run after it is made (one frame at least, its first, which makes its buttons).
  ObjectVariationsPopupController& ShowPopup(std::vector<std::string> extras, bool isFirstTime = false,
                                             double entrance = 1.0) {
    VariationPopupData data;
    data.facade = facade;
    // Three ordinary looks take buttons 0 to 2, so the first extra look passed in is button 3.
    data.variationSprites = {"sofa_0", "sofa_1", "sofa_2"};
    for (const std::string& id : extras) data.extraVariationsData.push_back({"sofa_" + id, id});
    data.isFirstTime = isFirstTime;
    // Entries add up over all popups a test opens, so the size of closedWith also tells how often
    // the callback ran.
    data.OnCloseCallback = [this](const VariationButtonData& chosen) { closedWith.push_back(chosen); };
    ObjectVariationsPopupController* popup =
        container.Resolve<ObjectVariationsPopupController::Factory>().Create(std::move(data));
    harness.Frame();
    if (entrance > 0) harness.RunFor(entrance);
    return *popup;
  }
  std::vector<ObjectVariationsPopupController*> OpenPopups() { return Open<ObjectVariationsPopupController>(); }
  // Closes without confirming, then gives the closing animation a second, so the caller can check
  // the state after the close.
  void CloseAndWait(ObjectVariationsPopupController& popup) {
    popup.GetPopupUIController()->OnClose();
    harness.RunFor(1.0);
  }

  services::AnalyticsRecorder recorder;
  RecordingProgress progress;
  app::MapData mapData;
  MetaSceneData sceneData;
  TaskData taskData;
  fixtures::ChoiceRecordingTaskManager tasks;
  // Members are initialised in declaration order, so taskData has to stay above this line.
  fixtures::FastForwardOnlyStepManager steps{taskData};
  MapObjectsManager objects{prefs->MetaGameData};
  // Points at a component of the sofa's game object; the fixture does not own it.
  ObjectFacade* facade = nullptr;
  std::vector<VariationButtonData> closedWith;
  int looksShown = 0;
  std::vector<std::string> log;
};

// The chosen extra look is kept by id, and the popup has to turn it into a position: three
// ordinary buttons come first, then a, b and c at 3, 4 and 5, so "b" is index 4.
TEST_F(ObjectVariationsPopupTest, AnObjectShowingAnExtraLookOpensOnItAmongSixButtons) {
  for (const char* id : {"a", "b", "c"}) objects.AddUnlockedExtraVariation(Sofa, id);
  objects.ChooseExtraVariation(Sofa, "b");
  const auto start = std::chrono::steady_clock::now();
  // With an entrance of zero the measured time covers creating the popup and its first frame, not
  // the animation. The figure is printed and not checked, so a slow machine cannot fail the test.
  ObjectVariationsPopupController& popup = ShowPopup({"a", "b", "c"}, false, 0.0);
  std::printf("[ figure ] the variations popup opened with six buttons in %.2f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  harness.RunFor(1.0);

  const std::vector<ObjectVariationButtonController*> buttons = popup.GetVariationButtons();
  // Stops the test on a wrong count, because the loop below indexes a table of exactly six rows.
  ASSERT_EQ(buttons.size(), 6u);
  // Extra looks share the variation index -1, so their names all end alike. A name ending in "-1"
  // also ends in "1", which is why the golden column is needed to tell an extra look from ordinary
  // variation 1.
  const struct {
    const char* nameEnd;
    bool golden;
    bool highlighted;
  } expected[] = {{"0", false, false}, {"1", false, false}, {"2", false, false},
                  {"-1", true, false}, {"-1", true, true},  {"-1", true, false}};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const std::string& name = buttons[i]->gameObject().Name();
    EXPECT_TRUE(name.ends_with(expected[i].nameEnd)) << "button " << i << " is named " << name;
    EXPECT_EQ(buttons[i]->goldenFrame->ActiveSelf(), expected[i].golden) << "golden frame of button " << i;
    EXPECT_EQ(buttons[i]->iconHighlight->ActiveSelf(), expected[i].highlighted) << "highlight of button " << i;
  }
  EXPECT_EQ(buttons[4]->Data().extraVariationId, "b");
  EXPECT_EQ(buttons[4]->iconImage->sprite, "sofa_b");
  EXPECT_EQ(popup.SelectedIndex(), 4);
  EXPECT_TRUE(popup.scrollRect->horizontal);
  EXPECT_FLOAT_EQ(popup.scrollRect->HorizontalNormalizedPosition(), 0.8f) << "the fifth of six buttons: 4 / 5";
}

TEST_F(ObjectVariationsPopupTest, ThreeLooksStayInARowThatDoesNotScroll) {
  // No extra look is chosen here, so the starting button comes from the saved index.
  tasks.saved[Sofa] = 1;
  ObjectVariationsPopupController& popup = ShowPopup({});
  ASSERT_EQ(popup.GetVariationButtons().size(), 3u);
  EXPECT_FALSE(popup.scrollRect->horizontal);
  EXPECT_EQ(popup.SelectedIndex(), 1) << "the saved variation is highlighted";
}

// A report is expected when the confirmed ordinary variation differs from the saved one: 1 to 2
// reports, 2 to 2 does not. With nothing saved, even variation 0 reports. An extra look is saved
// with index -1 and its id, and reports nothing.
TEST_F(ObjectVariationsPopupTest, ConfirmingSavesTheChoiceAndReportsOnlyANewVariation) {
  struct Case {
    const char* label;
    // Empty means no entry for the sofa at all, which is not the same as a saved 0.
    std::optional<int> saved;
    std::size_t press;  // button to press before confirming
    bool isFirstTime;
    // Object, variation index, extra look id and first-time flag, as the task manager is expected
    // to receive them.
    VariationChoice choice;
    std::vector<VariationEvent> events;
  };
  const Case cases[] = {
      {"a new variation over a saved one", 1, 2, false, {Sofa, 2, "", false}, {{Sofa, 2, 7}}},
      {"the saved variation again", 2, 2, false, {Sofa, 2, "", false}, {}},
      {"a first variation", std::nullopt, 0, false, {Sofa, 0, "", false}, {{Sofa, 0, 7}}},
      {"an extra look", 1, 5, false, {Sofa, -1, "c", false}, {}},
      {"a first-time choice, left to the running task", std::nullopt, 1, true, {Sofa, 1, "", true}, {{Sofa, 1, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases share one fixture, so saved state and recorders are emptied before each; otherwise
    // an earlier choice would count as this case's.
    tasks.saved.clear();
    if (c.saved) tasks.saved[Sofa] = *c.saved;
    tasks.choices.clear();
    progress.events.clear();
    ObjectVariationsPopupController& popup = ShowPopup({"a", "b", "c"}, c.isFirstTime);
    popup.GetVariationButtons()[c.press]->GetButton()->onClick.Invoke();
    popup.confirmButton->onClick.Invoke();
    // Comparing the whole list also proves that confirming saves once.
    EXPECT_EQ(tasks.choices, std::vector<VariationChoice>{c.choice});
    EXPECT_EQ(progress.events, c.events);
    // The old popup must be gone before the next case opens its own.
    harness.RunFor(1.0);
    EXPECT_TRUE(OpenPopups().empty()) << "the popup closes";
  }
}

TEST_F(ObjectVariationsPopupTest, EveryCloseShowsTheChoiceAgainAndHandsItOn) {
  tasks.saved[Sofa] = 0;
  // Set before opening, so that the pause the popup causes can be seen.
  taskData.SetIsInFastForward(true);
  ObjectVariationsPopupController& popup = ShowPopup({"a"});
  EXPECT_TRUE(taskData.IsFastForwardPaused()) << "the step player waits while the player chooses";
  popup.GetVariationButtons()[2]->GetButton()->onClick.Invoke();
  const int shownBeforeClose = looksShown;
  EXPECT_EQ(shownBeforeClose, 1) << "a press shows the look at once";

  CloseAndWait(popup);
  EXPECT_EQ(looksShown, shownBeforeClose + 1) << "closing shows the current choice again";
  ASSERT_EQ(closedWith.size(), 1u);
  // The pressed look, 2, is handed on, not the saved 0, although nothing was confirmed.
  EXPECT_EQ(closedWith[0].variationIndex, 2);
  EXPECT_FALSE(closedWith[0].isExtraVariation);
  EXPECT_TRUE(tasks.choices.empty()) << "closing without confirming saves nothing";
  EXPECT_FALSE(taskData.IsInFastForward()) << "the fast forward is stopped";
  EXPECT_FALSE(taskData.IsFastForwardPaused()) << "and the step player resumes";
}

TEST_F(ObjectVariationsPopupTest, AFirstTimePopupCannotBeDismissed) {
  ObjectVariationsPopupController& popup = ShowPopup({}, true);
  EXPECT_FALSE(popup.closeButton->gameObject().ActiveSelf());
  PressBack();
  // As long as CloseAndWait allows for a real close, so a popup that had started closing would be
  // gone by now.
  harness.RunFor(1.0);
  EXPECT_EQ(OpenPopups().size(), 1u) << "Back leaves the choice open";
  EXPECT_TRUE(closedWith.empty());
}

TEST_F(ObjectVariationsPopupTest, TheVariationIndexModeOpensOnTheSavedIndexAndEnds) {
  // A renovation that ends with variations asks for the saved index, whatever the object shows.
  for (const char* id : {"a"}) objects.AddUnlockedExtraVariation(Sofa, id);
  // The object shows extra look "a" while the saved index is 2, so the result reveals which of the
  // two the popup followed.
  objects.ChooseExtraVariation(Sofa, "a");
  tasks.saved[Sofa] = 2;
  sceneData.ShouldGoToVariationIndexMode = true;
  ObjectVariationsPopupController& popup = ShowPopup({"a"}, true);
  EXPECT_EQ(popup.CurrentVariation().variationIndex, 2);
  EXPECT_FALSE(popup.CurrentVariation().isExtraVariation);
  // Opening the popup clears the flag itself, so the mode serves a single opening.
  EXPECT_FALSE(sceneData.ShouldGoToVariationIndexMode);
}

}  // namespace
}  // namespace tilvane::meta
