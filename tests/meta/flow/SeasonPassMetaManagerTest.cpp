// What a tap on the season pass's map button opens in each phase of the event, in a visit of the map under
// the real application context.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "app/config/SeasonPassConfigs.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "platform/core/Clock.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::meta {
namespace {

// Sets the season pass to a chosen phase through level, schedule and saved flags, then follows one
// tap to the popup or message it causes. Each test visits the map first, because the meta manager
// and popup manager are resolved from the scene. An active event also needs a level past the
// unlock level, a started schedule and a successful CheckEventActivation, in that order. The last
// test uses no tap at all: the event's end reaches the map through the pass itself.
class SeasonPassMetaManagerTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
    // Pre-start opens at 5 and unlock is at 10, so the tests can use 9 for the message, 10 for the
    // early offer and 11 for an active event.
    Config().seasonPassUnlockPreStartLevelNumber = 5;
    Config().seasonPassUnlockLevelNumber = 10;
    Config().seasonPassInitialScenario.scenarioNumber = 800;
  }

  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  app::SeasonPassConfigs& Config() { return App<app::SeasonPassConfigs>(); }
  // The saved progress of this pass, from the application context. Tests read and set the scenario
  // flag here, and the meta manager sees the same data.
  storage::SeasonPassData& Data() { return *App<storage::PlayerPrefsManager>().SeasonPassData; }
  live_events::SeasonPassManager& Pass() { return App<live_events::SeasonPassManager>(); }
  SeasonPassMetaManager& Meta() { return scene->Container().Resolve<SeasonPassMetaManager>(); }
  PopupManager& Popups() { return scene->Container().Resolve<PopupManager>(); }

  // A schedule block: with `started`, its active window holds now, else only its pre-start window.
  void Schedule(bool started) {
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 3600;
    // For example, a block that has not started spans from an hour ago to an hour ahead before its
    // start, so a tap falls in the pre-start phase. A started one has been running for a minute.
    block.startTime = started ? now - 60 : now + 3600;
    // End and deadline coincide a full day ahead, far beyond the simulated seconds a test runs, so
    // the event can't end by itself in the middle of one.
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    App<server::LiveEventConfigReceivers>().seasonPass.SaveLiveEventData(block);
  }
  void AtLevel(int level) { App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(level); }

  // Whether the popup is on screen or waits in the queue.
  bool Opened(const std::type_info& type) {
    // A popup may be requested while another is still in front, so the current one and the queue
    // both count as opened.
    if (PopupHandler* current = Popups().GetCurrentPopup(); current && typeid(*current) == type) return true;
    for (const auto& entry : Popups().QueuedPopups())
      if (typeid(*entry.handler) == type) return true;
    return false;
  }
  // Lets a test tell a plain message apart from an event popup. It returns the key of the first
  // message found, or an empty string if there is none.
  std::string MessageShown() {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::MessagePopupController>())
      return std::string(ui::UIMessageText::KeyOf(popup->Content()));
    return "";
  }
  void Tap() {
    Meta().CheckAndOpenProperPopup();
    harness.RunFrames(2);
  }
};

TEST_F(SeasonPassMetaManagerTest, BeforeTheEventTheButtonTellsTheLevelOrOffersTheActivation) {
  Visit();
  AtLevel(9);
  Schedule(false);
  // The level is below the unlock level and the start lies ahead, so activation has to fail while
  // the pre-start phase holds.
  ASSERT_FALSE(Pass().CheckEventActivation());
  ASSERT_TRUE(Pass().IsEventPreActive());
  Tap();
  EXPECT_EQ(MessageShown(), "seasonPassPreActive");
  EXPECT_FALSE(Opened(typeid(SeasonPassActivationPopupHandler)));

  AtLevel(10);
  Tap();
  EXPECT_TRUE(Opened(typeid(SeasonPassActivationPopupHandler))) << "at the unlock level, a level before it activates";
}

TEST_F(SeasonPassMetaManagerTest, WhileActiveTheScenarioPlaysOnceThenThePopupOpens) {
  Visit();
  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  // A scenario already marked as shown would make the first tap skip straight past the part under
  // test.
  ASSERT_FALSE(Data().IsSeasonPassActivationScenarioShown());
  int shown = 0;
  // The returned id is needed to unsubscribe at the end, as the callback refers to a counter on
  // this function's stack.
  const auto id = Meta().PopupShown.Add([&] { ++shown; });
  Tap();
  EXPECT_FALSE(Opened(typeid(SeasonPassActivationPopupHandler))) << "the scenario plays first";
  EXPECT_TRUE(TapThrough(30, [&] { return Data().IsSeasonPassActivationScenarioShown(); }))
      << "the scenario's task played";
  EXPECT_TRUE(Opened(typeid(SeasonPassActivationPopupHandler)));
  // The scenario leads to the activation popup only. The pass popup needs a further tap, and the
  // counter goes from 0 to 1 with it.
  EXPECT_FALSE(Opened(typeid(SeasonPassPopupHandler)));
  EXPECT_EQ(shown, 0);

  Popups().ClosePopups(true);
  Tap();
  EXPECT_TRUE(Opened(typeid(SeasonPassPopupHandler)));
  EXPECT_EQ(shown, 1);
  Meta().PopupShown.Remove(id);
}

TEST_F(SeasonPassMetaManagerTest, AfterTheEventThePopupOpensAndWithoutOneNothing) {
  Visit();
  // The baseline, with no event scheduled: the tap has to do nothing at all, not even show a
  // message.
  Tap();
  EXPECT_FALSE(Opened(typeid(SeasonPassPopupHandler)));
  EXPECT_FALSE(Opened(typeid(SeasonPassActivationPopupHandler)));
  EXPECT_EQ(MessageShown(), "");

  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  Data().SetIsSeasonPassActivationScenarioShown(true);
  // Both flags change together, since the event is to be over and not merely inactive.
  Pass().liveEventClientData.isActive = false;
  Pass().liveEventClientData.isPostActive = true;
  // Clears the screen and the queue, so that a popup found afterwards comes from the tap.
  Popups().ClosePopups(true);
  Tap();
  EXPECT_TRUE(Opened(typeid(SeasonPassPopupHandler)));
}

// The map scene attaches itself to the pass: an event that ends on the idle map shows its finish popup.
TEST_F(SeasonPassMetaManagerTest, AnEventEndingOnTheIdleMapShowsItsFinishPopup) {
  Visit();
  AtLevel(11);
  Schedule(true);
  ASSERT_TRUE(Pass().CheckEventActivation());
  Popups().ClosePopups(true);
  // Puts the map in its idle state before the event ends. The earlier popups are closed for the
  // same reason: nothing should stand in the way of the finish popup.
  States().SetCurrentState(MetaSceneState::Default);
  // No tap and no frames follow, so the popup must be shown or queued within this call.
  Pass().FinishEvent();
  EXPECT_TRUE(Opened(typeid(SeasonPassFinishPopupHandler)));
  EXPECT_FALSE(Pass().ShouldShowFinishPopup()) << "shown, it waits no longer";
}

}  // namespace
}  // namespace tilvane::meta
