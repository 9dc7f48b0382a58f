// What the scenario module asks of the application's scenario queue (LiveEventScenariosManager, above the
// framework): queue an event's scenario for its current state, or withdraw it.
#pragma once
#include <functional>

namespace tilvane::live_events {

class LiveEvent;

// One state's scenario: the story task it plays and its priority among the map's actions.
struct LiveEventScenarioData {
  int taskNumber = 0;
  int actionPriority = 0;
};

class ILiveEventScenarios {
 public:
  virtual ~ILiveEventScenarios() = default;
  // `onStart` runs when the scenario starts, `onDone` when its task has played. One scenario per event.
  virtual void QueueScenario(LiveEvent& liveEvent, LiveEventScenarioData scenario, std::function<void()> onStart,
                             std::function<void()> onDone) = 0;
  virtual void RemoveScenario(LiveEvent& liveEvent) = 0;
};

}  // namespace tilvane::live_events
