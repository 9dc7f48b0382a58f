// What a tap on the reward pass's map button (the meta manager, and the HUD's button itself) opens in each phase of the event, in a visit of the map under
// the real application context.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "app/config/RewardPassConfigs.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "platform/gui/Button.h"
#include "live_events/screens/BaseSeasonPassButtonController.h"
#include "platform/core/Clock.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::meta {
namespace {

// Puts the event into a phase by hand and checks which popup or message the next tap brings up.
// The usual order is Visit, AtLevel, Schedule and then CheckEventActivation, because the scene
// helpers need a loaded scene and activation depends on both the level and the schedule. Tap then
// asks the meta manager for the proper popup, and Opened or MessageShown reads the result.
// Configuration and saved data live in the application context, while the meta manager and the
// popups belong to the visited scene. Two later tests go through real buttons instead of Tap.
class RewardPassMetaManagerTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    // The levels used in the tests are chosen around these two limits: 9 lies between them, 10 is
    // the unlock level itself, and 11 is past it, where activation succeeds.
    Config().seasonPassUnlockPreStartLevelNumber = 5;
    Config().seasonPassUnlockLevelNumber = 10;
    Config().seasonPassInitialScenario.scenarioNumber = 800;
  }

  // Resolves from the application context, so it works without a visit, unlike Meta() and
  // Popups(), which need the scene.
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  app::RewardPassConfigs& Config() { return App<app::RewardPassConfigs>(); }
  storage::RewardPassData& Data() { return *App<storage::PlayerPrefsManager>().RewardPassData; }
  live_events::RewardPassManager& Pass() { return App<live_events::RewardPassManager>(); }
  RewardPassMetaManager& Meta() { return scene->Container().Resolve<RewardPassMetaManager>(); }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }

  // A schedule block: with `started`, its active window holds now, else only its pre-start window.
  void Schedule(bool started) {
    // Read from the engine's replaceable clock rather than the system one, so the window is placed
    // around the same time the event code sees.
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 3600;
    // The pre-start moment is an hour ago in both cases. With `started` the event began 60 seconds
    // ago; without it the start is still an hour ahead, which leaves now inside the pre-start
    // window.
    block.startTime = started ? now - 60 : now + 3600;
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    // Handed in through the receiver for server configuration, so the pass gets its schedule the
    // way it would from a server block.
    App<server::LiveEventConfigReceivers>().rewardPass.SaveLiveEventData(block);
  }
  // Writes the saved level directly, with no level played. Call it before CheckEventActivation,
  // which takes the level into account.
  void AtLevel(int level) { App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(level); }

  // Whether the popup is on screen or waits in the queue.
  bool Opened(const std::type_info& type) {
    // Compares the dynamic type of the handler exactly, so a class derived from the wanted one
    // doesn't match. The current popup is tested for null first, since typeid on a dereferenced
    // null pointer would throw.
    if (PopupHandler* current = Popups().GetCurrentPopup(); current && typeid(*current) == type) return true;
    for (const auto& entry : Popups().QueuedPopups())
      if (typeid(*entry.handler) == type) return true;
    return false;
  }
  // Gives the message's text key, not its translated wording, so the checks hold in any language.
  // The loop returns at its first popup, and an empty string means that none was found.
  std::string MessageShown() {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::MessagePopupController>())
      return std::string(ui::UIMessageText::KeyOf(popup->Content()));
    return "";
  }
  // The two frames give the requested popup time to appear before a test looks for it.
  void Tap() {
    Meta().CheckAndOpenProperPopup();
    harness.RunFrames(2);
  }
};

TEST_F(RewardPassMetaManagerTest, BeforeTheEventTheButtonTellsTheLevelOrOffersTheActivation) {
  Visit();
  AtLevel(9);
  Schedule(false);
  // The two assertions pin the phase down: the event must not activate yet, but its pre-start
  // window must be open. Otherwise the tap would be testing another branch.
  ASSERT_FALSE(Pass().CheckEventActivation());
  ASSERT_TRUE(Pass().IsEventPreActive());
  Tap();
  EXPECT_EQ(MessageShown(), "rewardPassPreActive");
  EXPECT_FALSE(Opened(typeid(RewardPassActivationPopupHandler)));

  // One level higher and nothing else changed: 9 gave a message, 10 gives the activation popup.
  AtLevel(10);
  Tap();
  EXPECT_TRUE(Opened(typeid(RewardPassActivationPopupHandler))) << "at the unlock level, a level before it activates";
}

TEST_F(RewardPassMetaManagerTest, WhileActiveTheScenarioPlaysOnceThenThePopupOpens) {
  Visit();
  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  ASSERT_FALSE(Data().IsSeasonPassActivationScenarioShown());
  int shown = 0;
  // Counts the announcements of the pass popup. The callback holds a reference to a local
  // variable, so it is removed again before the test ends.
  const auto id = Meta().PopupShown.Add([&] { ++shown; });
  Tap();
  EXPECT_FALSE(Opened(typeid(RewardPassActivationPopupHandler))) << "the scenario plays first";
  // Taps on until the saved flag says that the scenario was shown. That flag is what makes the
  // second tap below take the other way.
  EXPECT_TRUE(TapThrough(30, [&] { return Data().IsSeasonPassActivationScenarioShown(); }))
      << "the scenario's task played";
  EXPECT_TRUE(Opened(typeid(RewardPassActivationPopupHandler)));
  EXPECT_FALSE(Opened(typeid(RewardPassPopupHandler)));
  // The activation popup doesn't count as the pass popup, so nothing has been announced so far.
  EXPECT_EQ(shown, 0);

  // Without this the activation popup would still be in front, and the next result would be harder
  // to tell from the last.
  Popups().ClosePopups(true);
  Tap();
  EXPECT_TRUE(Opened(typeid(RewardPassPopupHandler)));
  EXPECT_EQ(shown, 1);
  Meta().PopupShown.Remove(id);
}

TEST_F(RewardPassMetaManagerTest, AfterTheEventThePopupOpensAndWithoutOneNothing) {
  Visit();
  // No schedule has been saved yet, so this tap must leave no popup and no message behind.
  Tap();
  EXPECT_FALSE(Opened(typeid(RewardPassPopupHandler)));
  EXPECT_FALSE(Opened(typeid(RewardPassActivationPopupHandler)));
  EXPECT_EQ(MessageShown(), "");

  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  // Marked as seen up front, so that a tap is not taken up by the scenario.
  Data().SetIsSeasonPassActivationScenarioShown(true);
  // The phase is moved on by setting the flags, with no need to run the clock past the end time a
  // day ahead.
  Pass().liveEventClientData.isActive = false;
  Pass().liveEventClientData.isPostActive = true;
  Popups().ClosePopups(true);
  Tap();
  EXPECT_TRUE(Opened(typeid(RewardPassPopupHandler)));
}

// The HUD's reward pass button: hidden while the event is idle, shown with it, and its tap goes to the meta
// manager.
TEST_F(RewardPassMetaManagerTest, TheHudButtonFollowsTheEventAndItsTapOpensTheProperPopup) {
  Visit();
  // Inactive objects are included, since the button is expected to be hidden at this point and
  // would be missed otherwise.
  auto buttons = harness.Engine().FindObjectsOfType<live_events::RewardPassHudButtonController>(true);
  ASSERT_EQ(buttons.size(), 1u);
  live_events::RewardPassHudButtonController& button = *buttons[0];
  EXPECT_FALSE(button.gameObject().ActiveSelf()) << "no event";
  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  Data().SetIsSeasonPassActivationScenarioShown(true);
  // The button needs frames to notice the activation; its state is not checked right after the
  // call.
  harness.RunFrames(2);
  EXPECT_TRUE(button.gameObject().ActiveSelf());
  Popups().ClosePopups(true);
  button.OnClick();
  harness.RunFrames(2);
  EXPECT_TRUE(Opened(typeid(RewardPassPopupHandler)));
}

// The activation popup's button opens the real reward pass popup; once it showed in the session, neither
// it nor the activation popup comes back by itself.
TEST_F(RewardPassMetaManagerTest, TheActivationPopupsButtonOpensThePassPopupWhichThenStaysAwayByItself) {
  Visit();
  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  Tap();
  ASSERT_TRUE(TapThrough(30, [&] { return Data().IsSeasonPassActivationScenarioShown(); }))
      << "the scenario's task played";
  ASSERT_TRUE(Opened(typeid(RewardPassActivationPopupHandler)));
  // Leaves time for the popup to come up fully before its controls are read and pressed.
  harness.RunFrames(120);
  auto activation = harness.Engine().FindObjectsOfType<RewardPassActivationPopupController>();
  ASSERT_EQ(activation.size(), 1u);
  EXPECT_TRUE(activation[0]->activeModeButton->gameObject().ActiveSelf()) << "active mode";
  EXPECT_FALSE(activation[0]->preActiveModeDescription->ActiveSelf());
  activation[0]->activeModeButton->onClick.Invoke();
  harness.RunFrames(120);
  auto popups = harness.Engine().FindObjectsOfType<live_events::RewardPassPopupController>();
  ASSERT_EQ(popups.size(), 1u) << "the reward pass popup followed";
  // A popup with no golden cards would mean that it opened without its contents.
  EXPECT_FALSE(popups[0]->itemsController->GoldenCards().empty());
  Popups().ClosePopups(true);
  harness.RunFrames(60);
  // Counts the handlers really examined. If neither type were bound in the scene, the loop would
  // check nothing and still pass, so the total must be 2.
  int asked = 0;
  for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>()) {
    if (typeid(*handler) != typeid(RewardPassPopupHandler) && typeid(*handler) != typeid(RewardPassActivationPopupHandler))
      continue;
    ++asked;
    // Asked after the pass popup has been opened and closed, because having been shown in this
    // session is what holds both handlers back.
    EXPECT_FALSE(handler->ShouldShowAutomatically()) << typeid(*handler).name();
  }
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace tilvane::meta
