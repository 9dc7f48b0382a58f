// The map's row of second-generation event buttons: made from each event's template, in the list's order,
// following the events' states, and opening the event's popup on a tap; and the shipped events' buttons
// naming templates the game registers.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/LiveEventsConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/ILiveEventScreens.h"
#include "live_events/LiveEventHudButtonsManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/LiveEvent.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/LavaQuestScreenTemplates.h"
#include "live_events/screens/LiveEventHudButtonController.h"
#include "live_events/screens/LiveEventScreenTemplates.h"
#include "live_events/screens/SmallEventScreenTemplates.h"
#include "meta/flow/LiveEventHudButtonsHost.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "support/Harness.h"

namespace tilvane::meta {
namespace {

using live_events::LiveEventHudButtonData;

// The least an event must answer: no timing, a fixed active state, and writes that are dropped.
// Both events of the fixture report the same type, so the host has to tell their buttons apart by
// the event object itself.
class Event final : public live_events::LiveEvent {
 public:
  std::optional<live_events::EventTiming> GetTiming() override { return std::nullopt; }
  std::optional<core::TimePoint> ReadActivationStartTime() override { return std::nullopt; }
  std::optional<core::TimePoint> ReadPostActiveStartTime() override { return std::nullopt; }
  live_events::EventState ReadEventState() override { return live_events::EventState::Active; }
  void WriteActivationStartTime(std::optional<core::TimePoint>) override {}
  void WritePostActiveStartTime(std::optional<core::TimePoint>) override {}
  void WriteEventState(live_events::EventState) override {}
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::LavaQuest; }
};

// Counts the requests to show an event popup and ignores the rest, except that a scenario task is
// reported done at once so a caller waiting for it is not left hanging.
class Screens final : public live_events::ILiveEventScreens {
 public:
  bool IsInMapState() const override { return true; }
  void ShowLiveEventPopup() override { ++shown; }
  void QueueLiveEventPopupNext() override {}
  void ShowLiveEventInfoPopup() override {}
  void PlayScenarioTask(int, std::function<void()> onDone) override { onDone(); }
  void SetMapDefaultState() override {}
  int shown = 0;
};

constexpr const char* FirstPath = "Tests/HostFirst/hudButton";
constexpr const char* SecondPath = "Tests/HostSecond/hudButton";

// The builder the template registry calls with a new root object. The controller is added first,
// because EventHudButton fills in its parts.
void BuildButton(engine::GameObject& root) {
  live_events::EventHudButton(root, root.AddComponent<live_events::LiveEventHudButtonController>());
}

class LiveEventHudButtonsHostTest : public ::testing::Test {
 protected:
  LiveEventHudButtonsHostTest() {
    // The constructor runs for each test while registered templates can remain from an earlier
    // one, so a path is registered only if it is not known yet.
    for (const char* path : {FirstPath, SecondPath})
      if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, BuildButton);
    popups.SetScreens(&screens);
    c.Bind<live_events::LiveEventHudButtonsManager>().FromInstance(buttons);
    c.Bind<live_events::LiveEventPopupsManager>().FromInstance(popups);
    row = &engine::GameObject::Create("Row");
    row->AddComponent<gui::RectTransform>();
    host = &row->AddComponent<LiveEventHudButtonsHost>();
    // No context runs here, so the host is injected by hand. Both managers must be bound before
    // this, and it must happen before the first frame starts the host.
    di::Injector in(c, typeid(LiveEventHudButtonsHost));
    host->Inject(in);
  }
  // A destructor's body runs before the members are destroyed, so the host goes while the managers
  // it was injected with still exist.
  ~LiveEventHudButtonsHostTest() override { harness.Engine().DestroyImmediate(*row); }

  // Use it only for an event whose button is shown: ButtonOf returns null for the others, and the
  // result is dereferenced unchecked.
  std::string SpriteOf(const live_events::LiveEvent& event) const {
    return host->ButtonOf(event)->spriteRenderer->sprite;
  }

  // Declared first, so the engine exists before any other member or the row is made and is the
  // last to go.
  tilvane::testing::Harness harness;
  di::DiContainer c;
  Screens screens;
  live_events::LiveEventHudButtonsManager buttons;
  live_events::LiveEventPopupsManager popups;
  Event first, second;
  engine::GameObject* row = nullptr;
  LiveEventHudButtonsHost* host = nullptr;
};

TEST_F(LiveEventHudButtonsHostTest, ShowsEachListedEventInOrderAndFollowsItsState) {
  // Listed before the host has had a frame, so it must be picked up when the host starts. The
  // second event is listed after that frame and must appear at once, with no further frame run.
  buttons.AddOrUpdateButton(first, {"soon", -1, FirstPath});
  harness.RunFrames(1);
  buttons.AddOrUpdateButton(second, {"play", -1, SecondPath});
  ASSERT_NE(host->ButtonOf(first), nullptr) << "a button listed before the map opened shows when it starts";
  ASSERT_NE(host->ButtonOf(second), nullptr);
  EXPECT_EQ(host->ButtonOf(first)->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(host->ButtonOf(second)->transform().GetSiblingIndex(), 1);
  // The object's name comes from the template path: the folder "HostFirst" and the last part
  // "hudButton", with its first letter raised, give "HostFirstHudButton".
  EXPECT_EQ(host->ButtonOf(first)->gameObject().Name(), "HostFirstHudButton");
  EXPECT_EQ(SpriteOf(first), "soon");

  // Kept so the next check can compare addresses: the same controller must carry the new sprite
  // after the update.
  auto* made = host->ButtonOf(first);
  buttons.AddOrUpdateButton(first, {"running", -1, FirstPath});
  EXPECT_EQ(host->ButtonOf(first), made) << "a new state updates the button, it is not made again";
  EXPECT_EQ(SpriteOf(first), "running");

  buttons.RemoveButton(first);
  // Gives the removed button's object a frame to go, so that the row's child count below is
  // settled.
  harness.RunFrames(1);
  EXPECT_EQ(host->ButtonOf(first), nullptr);
  ASSERT_NE(host->ButtonOf(second), nullptr);
  EXPECT_EQ(row->transform().ChildCount(), 1) << "the removed event's button is gone from the row";
}

TEST_F(LiveEventHudButtonsHostTest, ATapOpensTheEventsPopup) {
  // Only the second event has a popup registered, and its button is the second in the row, so a
  // tap passed to the wrong event would not give the expected result.
  popups.RegisterPopup(second, {}, 1);
  buttons.AddOrUpdateButton(first, {"a", -1, FirstPath});
  buttons.AddOrUpdateButton(second, {"b", -1, SecondPath});
  harness.RunFrames(1);
  host->ButtonOf(second)->Click();
  EXPECT_EQ(screens.shown, 1);
  // The tap both asks the screens to show a popup and leaves the event's entry at the front for
  // them to read. The null check comes first because the next line reads through the pointer.
  ASSERT_NE(popups.PeekPopupToShow(), nullptr);
  EXPECT_EQ(popups.PeekPopupToShow()->liveEvent, &second);
}

TEST_F(LiveEventHudButtonsHostTest, AnEventWithoutATemplateShowsNoButton) {
  // This path is never registered. The host must leave the event without a button, and still make
  // the one listed after it.
  buttons.AddOrUpdateButton(first, {"a", -1, "Tests/NoSuchEvent/hudButton"});
  buttons.AddOrUpdateButton(second, {"b", -1, SecondPath});
  harness.RunFrames(1);
  EXPECT_EQ(host->ButtonOf(first), nullptr);
  EXPECT_NE(host->ButtonOf(second), nullptr);
  EXPECT_EQ(row->transform().ChildCount(), 1);
}

// Each shipped event whose HUD-button module names a button has the template it names, and it is a HUD button.
TEST(LiveEventHudButtonsShippedTest, EveryEventButtonNamesARegisteredTemplate) {
  // Templates are built into game objects, so an engine must be running even though no scene is
  // opened.
  tilvane::testing::Harness harness;
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  // All three registrations must come before the loop, as the shipped events' templates are spread
  // over these sets and an unregistered path cannot be made.
  live_events::RegisterLiveEventScreenTemplates(prefabs);
  live_events::RegisterLavaQuestScreenTemplates(prefabs);
  live_events::RegisterSmallEventScreenTemplates();
  const auto config = app::ConfigAssets::Load<app::LiveEventsConfig>();
  // Counted because the loop skips events without an enabled button. Without the final check the
  // test would also pass if all of them were skipped.
  int withButtons = 0;
  for (const auto* event : {&config.nL, &config.superball, &config.lavaQuest}) {
    const auto& button = event->modules.hudButton;
    if (!button || !button->isEnabled || !button->activeButton) continue;
    ++withButtons;
    engine::GameObject* made = engine::Resources::TryInstantiate(button->prefab);
    // Stops the test here on a missing template, since the next line reads through the pointer;
    // the prefab path in the message tells which event is wrong.
    ASSERT_NE(made, nullptr) << button->prefab;
    EXPECT_NE(made->GetComponent<live_events::LiveEventHudButtonController>(), nullptr) << button->prefab;
    // Removed at once, so that one event's button does not stay in the engine while the next is
    // made.
    harness.Engine().DestroyImmediate(*made);
  }
  EXPECT_EQ(withButtons, 3) << "the ticket leaderboard, the super ball and the lava quest";
}

// A tap on a shipped event's button opens the popup its popup module registered for the state, so each state
// that shows a button has a popup. The ready-to-activate state is left out: a popup there would hold the
// event back until its button is pressed. The lava quest's button registers the quest's own screen itself.
TEST(LiveEventHudButtonsShippedTest, EveryStateWithAButtonHasAPopupForItsTap) {
  const auto config = app::ConfigAssets::Load<app::LiveEventsConfig>();
  using Module = app::LiveEventModuleConfig;
  const std::pair<const char*, const app::GeneralLiveEventConfig*> events[] = {{"nL", &config.nL},
                                                                                {"superball", &config.superball}};
  for (const auto& [name, event] : events) {
    SCOPED_TRACE(name);
    const auto& button = event->modules.hudButton;
    const auto& popup = event->modules.popup;
    // Fatal, because both modules are dereferenced below. A popup module that is present but
    // disabled fails too, as its states would then not answer a tap.
    ASSERT_TRUE(button && popup && popup->isEnabled);
    EXPECT_FALSE(popup->readyToActivatePopup.has_value());
    // Pairs a state's button with its popup through member pointers, so one loop can compare the
    // same two fields of the modules for each state. A new state needs only another row.
    struct State {
      const char* state;
      std::optional<app::LiveEventHudButtonStateConfig> Module::*button;
      std::optional<app::LiveEventPopupStateConfig> Module::*popup;
    };
    for (const State& state : {State{"preActive", &Module::preActiveButton, &Module::preActivePopup},
                               State{"active", &Module::activeButton, &Module::activePopup},
                               State{"postActive", &Module::postActiveButton, &Module::postActivePopup}}) {
      // A state without a button cannot be tapped and so needs no popup. For an active button, for
      // example, the line after this reads the popup module's activePopup.
      if (!((*button).*state.button)) continue;
      const auto& shown = (*popup).*state.popup;
      // Must be fatal, because the text checks read through the optional. A popup that exists but
      // lacks its text or its button's label also fails.
      ASSERT_TRUE(shown.has_value()) << state.state;
      EXPECT_FALSE(shown->localizedText.empty()) << state.state;
      EXPECT_FALSE(shown->localizedButtonText.empty()) << state.state;
    }
  }
}

}  // namespace
}  // namespace tilvane::meta
