// The live events' popups and the application's bridge to the map's screens.
#include <gtest/gtest.h>

#include "app/config/LiveEventModulesConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventInfoPopupModule.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/screens/LiveEventInfoPopupController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/LiveEventScreenTemplates.h"
#include "live_events/screens/LiveEventScreens.h"
#include "live_events/screens/LiveEventTimerText.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::live_events {
namespace {

using EventRun = GeneralLiveEventRemoteData;
// Runs one active event through its popups and the bridge to the map. The fixture links the popups
// manager to the bridge and the bridge to a recording map, then gives the event a popup module and
// an info module and a run that is active at the fixed time. That leaves an automatic popup
// waiting, which the next popup made takes. Tests that want another popup, or none, therefore take
// it or register a new one first. The last test checks the timer's text alone.
constexpr std::int64_t Day = 86400;

// Keeps its local data and config as plain members, so nothing is saved between tests.
class PopupEvent final : public GeneralLiveEvent<EventRun> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::LavaQuest; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

// A map that opens nothing: it counts the calls that reach it, so a test makes the popup itself
// after seeing the request arrive.
struct MapScreens final : ILiveEventScreens {
  bool IsInMapState() const override { return true; }
  void ShowLiveEventPopup() override { ++shown; }
  void QueueLiveEventPopupNext() override { ++queued; }
  void ShowLiveEventInfoPopup() override { ++infoShown; }
  void PlayScenarioTask(int taskNumber, std::function<void()> onDone) override {
    played = taskNumber;
    // Held until the test calls it, so the test decides when the scenario ends.
    done = std::move(onDone);
  }
  void SetMapDefaultState() override { ++defaults; }
  int shown = 0, queued = 0, infoShown = 0, played = 0, defaults = 0;
  std::function<void()> done;
};

class LiveEventScreensTest : public ui::UIKitFixture {
 protected:
  LiveEventScreensTest() {
    clock.SetUnixSeconds(Now0);
    RegisterLiveEventScreenTemplates(prefabs);
    auto& c = container;
    c.Bind<LiveEventPopupsManager>().FromInstance(popups);
    c.BindFactory<LiveEventPopupController::Factory>().FromComponentInNewTemplate(prefabs.liveEventPopup);
    c.BindFactory<LiveEventInfoPopupController::Factory>().FromComponentInNewTemplate(prefabs.liveEventInfoPopup);
    // A request travels from the manager to the bridge and on to the map; without the Attach below
    // it would stop at the bridge.
    popups.SetScreens(&screens);
    screens.Attach(&map);

    LiveEventPopupModuleConfig config;
    // The action only counts, so a test can tell how often the popup's button ran it.
    config.activePopup = LiveEventPopupData{"Climb the lava!", "", "Play", "", "lava", [this] { ++played; }};
    event.AddModule(std::make_unique<LiveEventPopupModule>(&popups, config), app::LiveEventModuleConfig{true, ""});
    event.AddModule(std::make_unique<LiveEventInfoPopupModule>(LiveEventPopupData{"How it works", "", "", "", "", {}}),
                    app::LiveEventModuleConfig{true, ""});
    EventRun run;
    run.number = 1;
    run.eventTiming = {Now0 - 2 * Day, Now0 - Day, Now0 + Day, 30, Now0 + 2 * Day, 1};
    remote.cohorts.push_back({"A", true, {run}});
    // The time is set before the config arrives, as the run's state is judged against it.
    event.SetServerTime(clock.UtcNow());
    event.UpdateRemoteConfig(&remote, "A");
  }
  // Resolves the popup type's own factory, the same way for both popup types; each call makes a
  // new popup.
  template <class T>
  T* Make() {
    return container.Resolve<typename T::Factory>().Create();
  }

  static constexpr std::int64_t Now0 = 1767225600 + 50 * Day;
  core::ManualClock clock;
  // Declared after `clock` and so destroyed before it.
  core::ScopedClock scoped{clock};
  // Declared before `event`, whose popup module keeps its address; members are destroyed in
  // reverse order, so the event goes first.
  LiveEventPopupsManager popups;
  LiveEventScreens screens;
  MapScreens map;
  PopupEvent event;
  server::GeneralLiveEventsRemoteData<EventRun> remote;
  int played = 0;
};

TEST_F(LiveEventScreensTest, ThePopupShowsTheEventsPopupAndItsButtonRunsTheActionAndCloses) {
  ASSERT_EQ(event.GetEventState(), EventState::Active);
  LiveEventPopupController* popup = Make<LiveEventPopupController>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->Shown());
  EXPECT_EQ(popup->textRTLTMP->GetText(), "Climb the lava!");
  EXPECT_EQ(popup->buttonRTLTMP->GetText(), "Play");
  // Making the popup already took the registration, so the same popup cannot open by itself again.
  EXPECT_EQ(popups.GetAutomaticPopupToShow(), nullptr) << "the automatic popup is taken once";
  harness.RunFrames(2);
  // 30 hours are one day and six hours.
  EXPECT_EQ(popup->timerController->GetText(), "1d 06h") << "the 30 active hours, from the activation now";

  // Pressed twice in a row with no frame between, as a quick double tap would do.
  popup->button->onClick.Invoke();
  popup->button->onClick.Invoke();
  EXPECT_EQ(played, 1) << "the action runs once";
}

TEST_F(LiveEventScreensTest, TheInfoButtonOpensTheInfoPopupWhichReadsTheEventsModule) {
  LiveEventPopupController* popup = Make<LiveEventPopupController>();
  popup->infoButton->onClick.Invoke();
  // The press goes through the manager and the bridge to the map; the popup's own action must not
  // run, hence the 0 below.
  EXPECT_EQ(map.infoShown, 1);
  EXPECT_EQ(played, 0);
  LiveEventInfoPopupController* info = Make<LiveEventInfoPopupController>();
  EXPECT_EQ(info->Event(), &event);
  EXPECT_EQ(info->textRTLTMP->GetText(), "How it works");
  EXPECT_EQ(popups.GetInfoPopupToShow(), nullptr) << "reported as shown";
}

TEST_F(LiveEventScreensTest, LocalizedKeysAreLookedUpInTheStringTablesInTheSelectedLanguage) {
  (void)popups.GetPopupToShow();
  // A key the table has, and one it has not: the plain text stands in for the second.
  popups.RegisterPopup(event, LiveEventPopupData{"Climb the lava!", "no.such.text", "Go", "liveEvent.play", "", {}}, -1);
  LiveEventPopupController* popup = Make<LiveEventPopupController>();
  ASSERT_TRUE(popup->Shown());
  EXPECT_EQ(popup->textRTLTMP->GetText(), "Climb the lava!");
  // The key wins over the plain text: "Go" was given, but the table has "Play" for liveEvent.play.
  EXPECT_EQ(popup->buttonRTLTMP->GetText(), "Play");
  popup->infoButton->onClick.Invoke();
  LiveEventInfoPopupController* info = Make<LiveEventInfoPopupController>();
  EXPECT_EQ(info->buttonRTLTMP->GetText(), "OK") << "the info popup's own label is the table's";

  // ASSERT, because without the second language the checks below would only compare the wrong
  // table.
  ASSERT_TRUE(strings->SelectLocale("fa"));
  // The earlier registration went to the first popup, so a new one is needed; the new popup then
  // reads the selected language.
  popups.RegisterPopup(event, LiveEventPopupData{"Climb the lava!", "", "Go", "liveEvent.play", "", {}}, -1);
  LiveEventPopupController* persian = Make<LiveEventPopupController>();
  EXPECT_EQ(persian->buttonRTLTMP->GetText(), "بازی");
  // Asks for the info popup again, since the one made above was already reported as shown.
  popups.ShowInfoPopup(event);
  EXPECT_EQ(Make<LiveEventInfoPopupController>()->buttonRTLTMP->GetText(), "باشه");
}

TEST_F(LiveEventScreensTest, WithNothingToShowThePopupShowsNothing) {
  (void)popups.GetPopupToShow();
  LiveEventPopupController* popup = Make<LiveEventPopupController>();
  EXPECT_FALSE(popup->Shown());
  // An empty popup has no event and no action, so a press has to be harmless.
  popup->button->onClick.Invoke();
  EXPECT_EQ(played, 0);
}

TEST_F(LiveEventScreensTest, TheBridgePassesCallsToTheMapOnlyWhileOneIsAttached) {
  popups.ShowPopup(event);
  EXPECT_EQ(map.shown, 1);
  int scenarioDone = 0;
  screens.PlayScenarioTask(4, [&] { ++scenarioDone; });
  EXPECT_EQ(map.played, 4);
  // The map finishes its scenario here, and the callback passed in through the bridge runs.
  map.done();
  EXPECT_EQ(scenarioDone, 1);

  screens.Detach(&map);
  EXPECT_FALSE(screens.IsInMapState());
  popups.ShowPopup(event);
  EXPECT_EQ(map.shown, 1) << "off the map nothing opens";
  screens.PlayScenarioTask(5, [&] { ++scenarioDone; });
  // One from the map's scenario and one run by the bridge itself during the call, so a caller
  // waiting for the end is not left hanging.
  EXPECT_EQ(scenarioDone, 2) << "without a map a scenario ends at once";
}

TEST(LiveEventTimerTextTest, DaysAndHoursFromADayOnElseAClock) {
  // From a day on, minutes and seconds are dropped: the 59 seconds do not show.
  EXPECT_EQ(LiveEventTimerText(std::chrono::seconds(2 * 86400 + 5 * 3600 + 59)), "2d 05h");
  EXPECT_EQ(LiveEventTimerText(std::chrono::seconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
  // A time already past is shown as zero, not as a negative clock.
  EXPECT_EQ(LiveEventTimerText(std::chrono::seconds(-5)), "00:00:00");
}

}  // namespace
}  // namespace tilvane::live_events
