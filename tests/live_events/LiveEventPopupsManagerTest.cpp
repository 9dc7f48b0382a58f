/*
 * Drives an event with a popup module through its states and watches what the popups manager holds
 * and what it asks of the screens. The module puts the popup of the current state into the
 * manager, and a ready-to-activate popup keeps the event from becoming active until its button is
 * pressed or the activation is released. The fixture leaves the event without a run, so a test can
 * set a precondition or a priority before Start makes the first state change. A last test covers
 * the center in which events are registered.
 */
#include "live_events/LiveEventPopupsManager.h"

#include <gtest/gtest.h>

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/LiveEventCenter.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventPopupModule.h"

namespace tilvane::live_events {
namespace {

using EventRun = GeneralLiveEventRemoteData;
// Seconds in a day, as the run's timestamps are in seconds.
constexpr std::int64_t Day = 86400;

// The least an event needs to run: local data held in memory, an open configuration and a fixed
// type.
class PopupEvent final : public GeneralLiveEvent<EventRun> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::SuperBall; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

// Starts off the map and counts each kind of request separately, so a test can tell a queued popup
// from an opened one.
struct Screens final : ILiveEventScreens {
  bool IsInMapState() const override { return onMap; }
  void ShowLiveEventPopup() override { ++shown; }
  void QueueLiveEventPopupNext() override { ++queued; }
  void ShowLiveEventInfoPopup() override { ++infoShown; }
  void PlayScenarioTask(int, std::function<void()>) override {}
  void SetMapDefaultState() override {}
  bool onMap = false;
  int shown = 0, queued = 0, infoShown = 0;
};

class LiveEventPopupsManagerTest : public ::testing::Test {
 protected:
  LiveEventPopupsManagerTest() {
    clock.SetUnixSeconds(Now0);
    manager.SetScreens(&screens);
    LiveEventPopupModuleConfig config;
    config.readyToActivatePopup = LiveEventPopupData{"Ready", "", "Go", "", "ready", {}};
    config.activePopup = LiveEventPopupData{"Running", "", "Play", "", "active", {}};
    auto made = std::make_unique<LiveEventPopupModule>(&manager, config);
    // Taken before the move, which leaves the unique pointer empty; the event owns the module from
    // then on.
    module = made.get();
    event.AddModule(std::move(made), app::LiveEventModuleConfig{true, ""});
    EventRun run;
    run.number = 1;
    // Started yesterday and ending tomorrow, so the event has nothing to wait for except its ready
    // popup.
    run.eventTiming = {Now0 - 2 * Day, Now0 - Day, Now0 + Day, 24, Now0 + 2 * Day, 1};
    remote.cohorts.push_back({"A", true, {run}});
  }
  // Separate from the constructor, because the module reads its precondition and priority when the
  // state changes.
  void Start() {
    event.SetServerTime(clock.UtcNow());
    event.UpdateRemoteConfig(&remote, "A");
  }

  static constexpr std::int64_t Now0 = 1767225600 + 50 * Day;
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  Screens screens;
  LiveEventPopupsManager manager;
  PopupEvent event;
  LiveEventPopupModule* module = nullptr;
  server::GeneralLiveEventsRemoteData<EventRun> remote;
};

// Follows the normal way in: the popup is fetched, its button pressed, and the event becomes
// active with the next popup in place.
TEST_F(LiveEventPopupsManagerTest, TheReadyPopupHoldsActivationUntilItsButton) {
  Start();
  ASSERT_EQ(event.GetEventState(), EventState::ReadyToActivate);
  const auto* entry = manager.PopupOf(event);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->popup.text, "Ready");
  // The start has long passed, so a timer update would activate the event if the popup did not
  // hold it.
  event.UpdateTimer();
  EXPECT_EQ(event.GetEventState(), EventState::ReadyToActivate) << "held until the button";

  auto shown = manager.GetPopupToShow();
  ASSERT_TRUE(shown);
  EXPECT_EQ(manager.GetAutomaticPopupToShow(), nullptr) << "an automatic popup is shown once";
  // The configuration gave no action, so the one called here was supplied on the way to the
  // manager; it releases the activation.
  shown->popup.buttonAction();
  EXPECT_EQ(event.GetEventState(), EventState::Active);
  // Looked up again because the state change put another popup in place of the first.
  EXPECT_EQ(manager.PopupOf(event)->popup.text, "Running");
}

// The precondition is asked anew on each release, so the same call fails first and succeeds once
// the answer changes.
TEST_F(LiveEventPopupsManagerTest, AFalsePreconditionRemovesThePopupAndHoldsActivation) {
  bool allowed = false;
  module->precondition = [&] { return allowed; };
  Start();
  EXPECT_EQ(manager.PopupOf(event), nullptr);
  module->ReleaseActivation();
  EXPECT_NE(event.GetEventState(), EventState::Active) << "a false precondition holds activation";
  allowed = true;
  module->ReleaseActivation();
  EXPECT_EQ(event.GetEventState(), EventState::Active);
}

// Covers the priority callback, which replaces the default, and the rule that requests to the
// screens need the map.
TEST_F(LiveEventPopupsManagerTest, CustomPriorityIsRegisteredAndTheMapGatesShowing) {
  module->customPriority = [] { return 40; };
  Start();
  EXPECT_EQ(manager.PriorityOf(event), 40);

  manager.QueuePopupNext(event);
  manager.ShowPopup(event);
  EXPECT_EQ(screens.queued + screens.shown, 0) << "off the map nothing is queued or opened";
  screens.onMap = true;
  // The same request as before, now on the map, so the map state alone made the difference.
  manager.QueuePopupNext(event);
  EXPECT_EQ(screens.queued, 1);
  manager.ShowInfoPopup(event);
  EXPECT_EQ(manager.GetInfoPopupToShow(), &event);
  // Reporting the info popup as shown clears the event remembered for it, so it is not offered
  // twice.
  manager.ReportInfoPopupShow();
  EXPECT_EQ(manager.GetInfoPopupToShow(), nullptr);
}

TEST(LiveEventCenterTest, ListsAndFindsTheRegisteredEvents) {
  LiveEventCenter center;
  PopupEvent event;
  center.Register(&event);
  // Registering the same event twice must leave one entry, or it would be listed and handled
  // twice.
  center.Register(&event);
  EXPECT_EQ(center.GetLiveEvents().size(), 1u);
  EXPECT_EQ(center.GetLiveEvent(LiveEventType::SuperBall), &event);
  EXPECT_EQ(center.GetLiveEvent(LiveEventType::LavaQuest), nullptr);
  center.Unregister(&event);
  EXPECT_TRUE(center.GetLiveEvents().empty());
}

}  // namespace
}  // namespace tilvane::live_events
