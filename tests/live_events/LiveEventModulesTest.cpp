// The HUD-button, scenario, info-popup and placement modules with the application's lists they fill.
#include <gtest/gtest.h>

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/LiveEventCenter.h"
#include "live_events/LiveEventHudButtonsManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/LiveEventScenariosManager.h"
#include "live_events/LiveEventUIPlacementsManager.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventHudButtonModule.h"
#include "live_events/framework/LiveEventInfoPopupModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/framework/LiveEventScenarioModule.h"
#include "live_events/framework/LiveEventUIPlacementModule.h"

namespace tilvane::live_events {
namespace {

using EventRun = GeneralLiveEventRemoteData;
// Seconds in a day, the unit of the clock and of the run's timestamps.
constexpr std::int64_t Day = 86400;

// A minimal event that keeps its local data in memory and counts the module actions reported to
// it. Its configuration is open to the tests, which change it before Initialize builds the modules
// from it.
class ModuleEvent final : public GeneralLiveEvent<EventRun> {
 public:
  // The type is a parameter so that a test can have two distinct events share the same managers.
  explicit ModuleEvent(LiveEventType type = LiveEventType::SuperBall) : type(type) {}
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return type; }
  void OnModuleActionStart(LiveEventModule&) override { ++started; }
  void OnModuleActionDone(LiveEventModule&) override { ++done; }
  LiveEventType type;
  LocalData local;
  app::GeneralLiveEventConfig config;
  int started = 0, done = 0;
};

// A map that a test can leave and re-enter. A scenario stays unfinished until the test calls
// finish, which makes the time during which it plays observable.
struct Screens final : ILiveEventScreens {
  bool IsInMapState() const override { return onMap; }
  void ShowLiveEventPopup() override { ++popupsShown; }
  void QueueLiveEventPopupNext() override {}
  void ShowLiveEventInfoPopup() override {}
  void PlayScenarioTask(int taskNumber, std::function<void()> onDone) override {
    played.push_back(taskNumber);
    finish = std::move(onDone);
  }
  void SetMapDefaultState() override { ++defaults; }
  bool onMap = true;
  std::vector<int> played;
  std::function<void()> finish;
  int defaults = 0;
  int popupsShown = 0;
};

class LiveEventModulesTest : public ::testing::Test {
 protected:
  // Enables four modules and gives the event its factory, but leaves Initialize to the tests,
  // because the modules are created there and some tests must change the configuration first.
  LiveEventModulesTest() {
    clock.SetUnixSeconds(Now0);
    scenarios.SetScreens(&screens);
    // Without a popups manager the factory gets nothing for the popup slot; the popup test
    // registers again with one.
    factory.RegisterOwnModules(nullptr, &buttons, &scenarios);
    config.hudButton = app::LiveEventModuleConfig{true, ""};
    config.scenario = app::LiveEventModuleConfig{true, ""};
    config.infoPopup = app::LiveEventModuleConfig{true, ""};
    config.uiPlacement = app::LiveEventModuleConfig{true, ""};
    event.config.modules = config;
    event.SetModuleFactory(&factory);
  }
  // Pre-active now, start in a day.
  void Start(ModuleEvent& target, int number = 1) {
    EventRun run;
    run.number = number;
    // The run lasts 24 hours once it is active. Activated at one second past Now0 + Day, it is
    // over by Now0 + 2 * Day + 2, well before the end on the third day.
    run.eventTiming = {Now0 - Day, Now0 + Day, Now0 + 3 * Day, 24, Now0 + 4 * Day, 1};
    remote.cohorts = {{"A", true, {run}}};
    target.SetServerTime(clock.UtcNow());
    target.UpdateRemoteConfig(&remote, "A");
  }

  // A fixed present, so each time in the tests is an offset from it and no result depends on the
  // real date.
  static constexpr std::int64_t Now0 = 1767225600 + 50 * Day;
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  Screens screens;
  LiveEventHudButtonsManager buttons;
  LiveEventScenariosManager scenarios;
  LiveEventModuleFactory factory;
  app::LiveEventModulesConfig config;
  // Comes after the managers and the factory it uses, so it and its modules are destroyed while
  // those still exist.
  ModuleEvent event;
  server::GeneralLiveEventsRemoteData<EventRun> remote;
};

// Looks at both sides of the factory: the modules the event really received, and the slots for
// which something is registered.
TEST_F(LiveEventModulesTest, TheFactoryMakesEveryEnabledModule) {
  event.Initialize();
  EXPECT_NE(event.GetModule<LiveEventHudButtonModule>(), nullptr);
  EXPECT_NE(event.GetModule<LiveEventScenarioModule>(), nullptr);
  EXPECT_NE(event.GetModule<LiveEventInfoPopupModule>(), nullptr);
  EXPECT_NE(event.GetModule<LiveEventUIPlacementModule>(), nullptr);
  // Popup is missing because the fixture passed no popups manager, and leaderboard is not among
  // the modules RegisterOwnModules provides.
  for (std::string_view slot : LiveEventModuleFactory::Slots)
    EXPECT_EQ(factory.IsRegistered(slot), slot != "popup" && slot != "leaderboard") << slot;
}

// Takes one button through being added, changed in place and removed, with the module pushing each
// change into the manager's list.
TEST_F(LiveEventModulesTest, TheHudButtonFollowsTheStateAndItsPrecondition) {
  event.Initialize();
  auto* module = event.GetModule<LiveEventHudButtonModule>();
  ASSERT_NE(module, nullptr);
  // One entry per state in order: the first is for pre-active, the third for active. A state with
  // an empty entry has no button.
  module->SetConfig({LiveEventHudButtonData{"soon", -1}, std::nullopt, LiveEventHudButtonData{"play", 2}, std::nullopt});
  int changes = 0;
  buttons.OnButtonsChanged.Add([&] { ++changes; });
  bool allowed = true;
  // Reads the local variable by reference, so the test can change the answer later. The module
  // notices only when it next handles a state.
  module->precondition = [&] { return allowed; };

  Start(event);
  ASSERT_EQ(event.GetEventState(), EventState::PreActive);
  ASSERT_NE(buttons.ButtonOf(event), nullptr);
  EXPECT_EQ(buttons.ButtonOf(event)->data.sprite, "soon");

  // One second past the start; the state moves when UpdateTimer compares the times, not when the
  // clock is set.
  clock.SetUnixSeconds(Now0 + Day + 1);
  event.UpdateTimer();
  ASSERT_EQ(event.GetEventState(), EventState::Active);
  EXPECT_EQ(buttons.ButtonOf(event)->data.sprite, "play");
  EXPECT_EQ(buttons.ButtonOf(event)->data.siblingIndex, 2);
  EXPECT_EQ(buttons.GetButtons().size(), 1u) << "updated, not added twice";

  allowed = false;
  // Repeats the current state only to make the module ask its precondition again.
  module->OnStateChange(EventState::Active, false);
  EXPECT_EQ(buttons.ButtonOf(event), nullptr) << "a false precondition removes the button";
  allowed = true;
  // The precondition holds again here, so it cannot be what keeps the button away; post-active
  // simply has no entry.
  module->OnStateChange(EventState::PostActive, false);
  EXPECT_EQ(buttons.ButtonOf(event), nullptr) << "a state without a button removes it";
  // At least one change each for adding, updating and removing the button. More notifications are
  // allowed, so the bound is a minimum.
  EXPECT_GE(changes, 3);
}


// Unlike the test before it, nothing is set on the module: the buttons come from the event's
// configuration record, and the one template path of the record reaches the button of either
// state.
TEST_F(LiveEventModulesTest, TheHudButtonReadsEachStatesButtonAndTemplateFromItsRecord) {
  app::LiveEventModuleConfig hud{true, "UI/LiveEvents/Test/hudButton"};
  hud.preActiveButton = app::LiveEventHudButtonStateConfig{"soon", -1};
  hud.activeButton = app::LiveEventHudButtonStateConfig{"play", 1};
  // Has to precede Initialize, which reads the record while making the module.
  event.config.modules.hudButton = hud;
  event.Initialize();

  Start(event);
  ASSERT_NE(buttons.ButtonOf(event), nullptr);
  EXPECT_EQ(buttons.ButtonOf(event)->data.sprite, "soon");
  EXPECT_EQ(buttons.ButtonOf(event)->data.prefab, "UI/LiveEvents/Test/hudButton");

  clock.SetUnixSeconds(Now0 + Day + 1);
  event.UpdateTimer();
  ASSERT_EQ(event.GetEventState(), EventState::Active);
  EXPECT_EQ(buttons.ButtonOf(event)->data.sprite, "play");
  EXPECT_EQ(buttons.ButtonOf(event)->data.siblingIndex, 1);
  EXPECT_EQ(buttons.ButtonOf(event)->data.prefab, "UI/LiveEvents/Test/hudButton");
}
// The popups of the states come from the module's record; the event's button opens the one of its state.
TEST_F(LiveEventModulesTest, ThePopupReadsEachStatesPopupFromItsRecordAndTheButtonOpensIt) {
  LiveEventPopupsManager popups;
  popups.SetScreens(&screens);
  // Registers once more, this time with a popups manager, so that Initialize can create the popup
  // module as well.
  factory.RegisterOwnModules(&popups, &buttons, &scenarios);
  app::LiveEventModuleConfig popup{true, ""};
  // Only the pre-active and active states get a popup; the other two stay without one, which
  // matters for the activation and for the end of the run below.
  popup.preActivePopup = app::LiveEventPopupStateConfig{"", "event.soon", "", "event.ok", "soon"};
  popup.activePopup = app::LiveEventPopupStateConfig{"", "event.play", "Go", "", "play"};
  event.config.modules.popup = popup;
  event.Initialize();

  Start(event);
  ASSERT_EQ(event.GetEventState(), EventState::PreActive);
  // The screen is only told to open. What it shows it fetches itself through GetPopupToShow, which
  // names the event and carries the popup of its current state.
  popups.ShowPopup(event);
  EXPECT_EQ(screens.popupsShown, 1);
  auto shown = popups.GetPopupToShow();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->liveEvent, &event);
  EXPECT_EQ(shown->popup.localizedText, "event.soon");
  EXPECT_EQ(shown->popup.localizedButtonText, "event.ok");
  EXPECT_EQ(shown->popup.sprite, "soon");

  clock.SetUnixSeconds(Now0 + Day + 1);
  event.UpdateTimer();
  ASSERT_EQ(event.GetEventState(), EventState::Active) << "no ready-to-activate popup holds it back";
  ASSERT_NE(popups.PopupOf(event), nullptr);
  EXPECT_EQ(popups.PopupOf(event)->popup.localizedText, "event.play");
  EXPECT_EQ(popups.PopupOf(event)->popup.buttonText, "Go");

  // The 24 hours counted from the activation at Now0 + Day + 1 ran out a second ago.
  clock.SetUnixSeconds(Now0 + 2 * Day + 2);
  event.UpdateTimer();
  ASSERT_EQ(event.GetEventState(), EventState::PostActive);
  EXPECT_EQ(popups.PopupOf(event), nullptr) << "a state without a popup removes it";
  popups.ShowPopup(event);
  EXPECT_EQ(screens.popupsShown, 1) << "nothing to open";
}

// Two events put a scenario into the same manager, which plays the one with the higher priority
// and lets nothing else start until the map has finished it.
TEST_F(LiveEventModulesTest, AScenarioPlaysOnceOnTheMapHighestPriorityFirstAndIsRemembered) {
  ModuleEvent other(LiveEventType::LavaQuest);
  other.config.modules = config;
  other.SetModuleFactory(&factory);
  event.Initialize();
  other.Initialize();
  // The first number is the task and the second its priority: task 7 has 5, task 9 has 12 and goes
  // first although its event starts later.
  event.GetModule<LiveEventScenarioModule>()->SetConfig({LiveEventScenarioData{7, 5}, {}, {}, {}});
  other.GetModule<LiveEventScenarioModule>()->SetConfig({LiveEventScenarioData{9, 12}, {}, {}, {}});
  Start(event);
  Start(other);
  ASSERT_TRUE(scenarios.HasScenarioToShow());
  EXPECT_EQ(scenarios.GetNextScenarioPriority(), 12);

  screens.onMap = false;
  EXPECT_FALSE(scenarios.ShowNextScenario()) << "only on the map";
  screens.onMap = true;
  ASSERT_TRUE(scenarios.ShowNextScenario());
  EXPECT_EQ(screens.played, (std::vector<int>{9}));
  EXPECT_EQ(other.started, 1);
  // Task 7 is still waiting and the map is open, so only the unfinished task 9 can be what blocks
  // it.
  EXPECT_FALSE(scenarios.ShowNextScenario()) << "one at a time";
  // Ending the scenario reports the action done to its event, resets the map and adds the task to
  // the module's shown list.
  screens.finish();
  EXPECT_EQ(other.done, 1);
  EXPECT_EQ(screens.defaults, 1) << "the map goes back to its default state";
  EXPECT_EQ(other.GetModule<LiveEventScenarioModule>()->LastShownScenarioTaskNumbers(), (std::vector<int>{9}));

  // Offers the same state again. Task 9 is in the shown list and is skipped, which leaves task 7
  // with its priority of 5.
  other.GetModule<LiveEventScenarioModule>()->OnStateChange(EventState::PreActive, false);
  EXPECT_EQ(scenarios.GetNextScenarioPriority(), 5) << "a shown task is not offered again";
  bool allow = false;
  event.GetModule<LiveEventScenarioModule>()->allowPredicate = [&] { return allow; };
  // The predicate is asked when a state is handled, so the state is repeated to withdraw the
  // scenario already on offer. With none left the priority reads 0.
  event.GetModule<LiveEventScenarioModule>()->OnStateChange(EventState::PreActive, false);
  EXPECT_FALSE(scenarios.HasScenarioToShow()) << "held back while not allowed";
  EXPECT_EQ(scenarios.GetNextScenarioPriority(), 0);
}

// Stored data that cannot be parsed must cost a module its own memory only, not that of its
// neighbours.
TEST_F(LiveEventModulesTest, ScenarioDataThatDoesNotParseResetsThatModuleOnly) {
  event.Initialize();
  // A second module's data serves as the witness that the reset stays local.
  event.SetModuleData("LiveEventInfoPopupModule", "kept");
  event.SetModuleData(LiveEventScenarioModule::ModuleTypeName, "{broken");
  EXPECT_TRUE(event.GetModule<LiveEventScenarioModule>()->LastShownScenarioTaskNumbers().empty());
  EXPECT_EQ(event.GetModuleData(LiveEventScenarioModule::ModuleTypeName, "x"), "");
  EXPECT_EQ(event.GetModuleData("LiveEventInfoPopupModule"), "kept");
}

// Asks for one place and expects the fitting items of both events, each as its number and element,
// with items meant for other places left out.
TEST_F(LiveEventModulesTest, PlacementsGatherEveryEventsItemsForAPlace) {
  ModuleEvent other(LiveEventType::LavaQuest);
  other.config.modules = config;
  other.SetModuleFactory(&factory);
  event.Initialize();
  other.Initialize();
  event.GetModule<LiveEventUIPlacementModule>()->SetConfig({{"shop", 3, "ui/superball_tab"}, {"map", 1, "ui/x"}});
  other.GetModule<LiveEventUIPlacementModule>()->SetConfig({{"shop", 8, "ui/lava_tab"}, {"shop", 9, ""}});
  LiveEventCenter center;
  center.Register(&event);
  // The placements manager knows events only through the center, so an event contributes nothing
  // until it is registered there.
  center.Register(&other);
  LiveEventUIPlacementsManager placements;
  placements.SetLiveEventCenter(&center);
  const auto shop = placements.GetElements("shop");
  ASSERT_EQ(shop.size(), 2u) << "an item without an element places nothing";
  EXPECT_EQ(shop[0], (std::pair<int, std::string>{3, "ui/superball_tab"}));
  EXPECT_EQ(shop[1], (std::pair<int, std::string>{8, "ui/lava_tab"}));
  EXPECT_TRUE(placements.GetElements("settings").empty());
}

}  // namespace
}  // namespace tilvane::live_events
