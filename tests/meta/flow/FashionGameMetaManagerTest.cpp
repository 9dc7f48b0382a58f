/*
 * Drives a visited map scene through the fashion event's activation scenario, its popup and the
 * pointing tutorial that may follow. The popup tests share two steps that must run in order: one
 * starts the event and plays the scenario until its popup is up, the other queues an automatic
 * popup and presses Continue. What happens next depends on the fashion button being on the map and
 * on the scene's tutorial flag. The last two tests ask the manager directly, switching only the
 * event's client flag and the saved flag.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "live_events/FashionGameManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "side_games/fashion/FashionActivationPopupController.h"
#include "storage/BinaryDate.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

class FashionGameMetaManagerTest : public fixtures::MetaSceneVisit {
 protected:
  // The entrance flag and the map tutorials are dealt with before the visit, so they are settled
  // when the map comes up. Popups opened in the first 0.3 seconds are then closed, and another
  // second passes so that each test begins on a quiet map.
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    Visit();
    harness.RunFor(0.3);
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFor(1.0);
  }

  // A reference into the live saved data, so a later read sees what the code under test has
  // written since. It comes from the root container, while the popup manager and the scene data
  // come from the scene's own.
  storage::FashionData& Saved() { return *root.Container().Resolve<storage::PlayerPrefsManager>().FashionData; }
  FashionGameMetaManager& Fashion() { return scene->Container().Resolve<FashionGameMetaManager>(); }
  // Null when there is no such popup, which the tests use to tell whether it is up.
  side_games::FashionActivationPopupController* ActivationPopup() {
    return harness.Engine().FindObjectOfType<side_games::FashionActivationPopupController>();
  }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }
  MetaSceneData& SceneData() { return scene->Container().Resolve<MetaSceneData>(); }
  // The fashion event running (a day in, two to go), which shows the map's fashion button; the activation
  // scenario is played from the button, and its popup follows it.
  void ActivationPopupAfterTheScenario() {
    auto& event = root.Container().Resolve<live_events::FashionGameManager>();
    // Whole seconds since the epoch, taken from the same clock the game reads, so the server times
    // below are relative to the game's present.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(core::Clock::Current().UtcNow().time_since_epoch()).count();
    // Both records start as copies of the event's current data, so the fields not set here keep
    // their values.
    live_events::LiveEventServerData server = event.liveEventServerData;
    server.number = 1;
    // One day is 86400 seconds: the pre-start lies two days back, the start one day back, and the
    // end and deadline two days ahead, which puts the present inside the running window.
    server.preStartTime = now - 2 * 86400;
    server.startTime = now - 86400;
    server.endTime = server.deadline = now + 2 * 86400;
    live_events::LiveEventClientData client = event.liveEventClientData;
    client.isActive = true;
    client.startTime = storage::BinaryDate::LocalNow(0);
    client.duration = 48;
    event.Setup(server, client);
    event.SaveData();
    // Announced after the new data is set and saved, so whoever listens finds the running event
    // when it looks.
    event.InvokeOnActivationStateChange();
    if (gui::EventSystem::Current() == nullptr) harness.Engine().CreateGameObject("EventSystem").AddComponent<gui::EventSystem>();
    engine::GameObject* button = harness.Engine().Find("FashionGameButton");
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void. A failure here ends the helper, not the test that called it.
    ASSERT_NE(button, nullptr) << "the map shows the fashion button while the event runs";
    ASSERT_EQ(gui::Click(*button), gui::ClickResult::Clicked);
    // The saved flag marks the end of the scenario. The popup comes after it, so it is looked for
    // only once another second has run.
    ASSERT_TRUE(TapThrough(30, [this] { return Saved().IsFashionGameActivationScenarioShown(); }));
    harness.RunFor(1.0);
    ASSERT_NE(ActivationPopup(), nullptr);
  }
  // The popup's Continue, with an automatic popup the map chose queued behind it.
  void ContinueWithAnAutomaticPopupQueued() {
    // Queued while the activation popup is still up, so that it is already waiting at the moment
    // Continue closes that popup.
    ASSERT_TRUE(Popups().QueuePopup<SettingsPopupHandler>(true));
    engine::GameObject* next = harness.Engine().Find("FashionGameActivationPopup(Clone)/Panel/ContinueButton");
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(gui::Click(*next), gui::ClickResult::Clicked);
    // Gives the close time to finish and whatever follows it, a tutorial or the next popup, time
    // to begin.
    harness.RunFor(1.0);
  }
  // The type is taken from the dereferenced popup, so it is the handler's actual class and can be
  // compared with the typeid name of the expected one. With no popup up it gives "nothing" instead
  // of dereferencing null.
  std::string Shown() {
    return Popups().GetCurrentPopup() != nullptr ? typeid(*Popups().GetCurrentPopup()).name() : "nothing";
  }
};

// Closing the activation popup points the player at the map's fashion button: the map stays held (the queued
// automatic popup waits) until the button, pressed through the hole, opens the fashion game.
TEST_F(FashionGameMetaManagerTest, TheActivationPopupsClosePointsAtTheFashionButtonWhosePressOpensTheGame) {
  ActivationPopupAfterTheScenario();
  ContinueWithAnAutomaticPopupQueued();
  EXPECT_EQ(ActivationPopup(), nullptr);
  auto& tutorials = scene->Container().Resolve<TutorialManager>();
  EXPECT_EQ(tutorials.RunningTutorialName(), "FashionGameMetaTutorial");
  EXPECT_TRUE(SceneData().IsInTutorial());
  auto* overlay = harness.Engine().FindObjectOfType<flow::tutorials::TutorialCanvasController>();
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(overlay->IsTargetedBlurOverlayOn());
  EXPECT_EQ(overlay->HoleTarget()->gameObject().Name(), "FashionGameButton");
  EXPECT_EQ(Popups().GetCurrentPopup(), nullptr) << "the automatic popup waits for the tutorial";
  // The count shows that the popup is held back and not dropped.
  EXPECT_EQ(Popups().GetQueuedPopupsCount(), 1);

  // Taken before the press, because the press ends the tutorial and destroys the overlay. The
  // handle can still be asked whether its object is alive, which the plain pointer cannot.
  const engine::Ref<flow::tutorials::TutorialCanvasController> handle(*overlay);
  ASSERT_EQ(gui::Click(*harness.Engine().Find("FashionGameButton")), gui::ClickResult::Clicked);
  harness.RunFor(0.5);
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_EQ(root.CurrentState(), app::GameState::FashionGame);
  EXPECT_FALSE(Saved().IsMetaTutorialDone()) << "the main part is still to come";
}

// Without the fashion button on the map the tutorial ends at once, and the map goes on with its queue: the
// automatic popup held behind the activation popup shows.
TEST_F(FashionGameMetaManagerTest, WithoutTheFashionButtonTheActivationPopupsCloseLetsTheQueueGoOn) {
  ActivationPopupAfterTheScenario();
  // Hidden only now, because the helper above has to click this very button to start the scenario.
  harness.Engine().Find("FashionGameButton")->SetActive(false);
  ContinueWithAnAutomaticPopupQueued();
  EXPECT_FALSE(SceneData().IsInTutorial());
  EXPECT_EQ(harness.Engine().FindObjectOfType<flow::tutorials::TutorialCanvasController>(), nullptr);
  EXPECT_EQ(Shown(), typeid(SettingsPopupHandler).name());
  EXPECT_EQ(root.CurrentState(), app::GameState::Map);
}

// A tutorial that already holds the map keeps it: the activation popup's close starts nothing over it.
TEST_F(FashionGameMetaManagerTest, TheActivationPopupsCloseLeavesARunningTutorialAlone) {
  ActivationPopupAfterTheScenario();
  // Only the flag is set and no tutorial really runs, so an overlay found afterwards could only
  // have been started by the popup's close.
  SceneData().SetIsInTutorial(true);
  ContinueWithAnAutomaticPopupQueued();
  EXPECT_EQ(harness.Engine().FindObjectOfType<flow::tutorials::TutorialCanvasController>(), nullptr);
  EXPECT_TRUE(SceneData().IsInTutorial()) << "still the running tutorial's";
  EXPECT_EQ(Popups().GetCurrentPopup(), nullptr);
}

// Calls the manager's click handler directly, without the button. The same handler leads to three
// results in turn: it starts the scenario, does nothing while the scenario plays, and enters the
// game once the scenario has been shown.
TEST_F(FashionGameMetaManagerTest, TheFirstTapPlaysTheActivationScenarioAndShowsThePopupThenTapsEnterTheGame) {
  root.Container().Resolve<live_events::FashionGameManager>().liveEventClientData.isActive = true;
  ASSERT_TRUE(Fashion().ShouldPlayActivationScenario());
  Fashion().OnFashionButtonClicked();
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "not twice while it plays";
  Fashion().OnFashionButtonClicked();
  EXPECT_EQ(root.CurrentState(), app::GameState::Map) << "a tap during the scenario does nothing";

  ASSERT_TRUE(TapThrough(30, [this] { return Saved().IsFashionGameActivationScenarioShown(); }));
  harness.RunFor(1.0);
  ASSERT_NE(ActivationPopup(), nullptr) << "the activation popup follows the scenario";
  EXPECT_EQ(root.CurrentState(), app::GameState::Map);

  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "shown once";
  Fashion().OnFashionButtonClicked();
  harness.RunFor(0.5);
  EXPECT_EQ(root.CurrentState(), app::GameState::FashionGame);
}

// Each of the two conditions is tried alone. First the event is off and nothing has been shown;
// then the event is on, so only the saved flag can be what holds the scenario back.
TEST_F(FashionGameMetaManagerTest, WhileTheEventIsOffTheScenarioWaits) {
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario());
  Saved().SetIsFashionGameActivationScenarioShown(true);
  root.Container().Resolve<live_events::FashionGameManager>().liveEventClientData.isActive = true;
  EXPECT_FALSE(Fashion().ShouldPlayActivationScenario()) << "already shown";
}

}  // namespace
}  // namespace tilvane::meta
