// Application-wide object of the live events: the story scenarios that events queue for the idle map.
// The scenarios themselves arrive with the events; until then the queue holds the priorities that a test or
// tool puts in it, and showing one only takes it off the queue.
#pragma once
#include <cstdint>
#include <deque>

namespace tilvane::live_events {

class LiveEventScenariosManager {
 public:
  bool HasScenarioToShow() const { return !PendingScenarioPriorities.empty(); }
  // The priority of the scenario that shows next; 0 with none queued.
  std::int32_t GetNextScenarioPriority() const {
    return PendingScenarioPriorities.empty() ? 0 : PendingScenarioPriorities.front();
  }
  void ShowNextScenario() {
    if (PendingScenarioPriorities.empty()) return;
    PendingScenarioPriorities.pop_front();
    ++ScenariosShown;
  }

  std::deque<std::int32_t> PendingScenarioPriorities;
  int ScenariosShown = 0;
};

}  // namespace tilvane::live_events
