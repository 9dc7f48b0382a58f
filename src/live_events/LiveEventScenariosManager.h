// Application-wide queue of the second-generation events' scenarios (one per event). The map's action list
// asks HasScenarioToShow and GetNextScenarioPriority, and ShowNextScenario plays the next one: the highest
// `actionPriority` (the earliest queued among equals), only in the map's state and one at a time. It runs
// the scenario's start, plays its task through the screens, then its end, and puts the map back in its
// default state. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "live_events/framework/ILiveEventScenarios.h"
#include "platform/di/Interfaces.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::live_events {

class ILiveEventScreens;

class LiveEventScenariosManager final : public ILiveEventScenarios {
 public:
  using Interfaces = di::Interfaces<ILiveEventScenarios>;

  void Inject(di::Injector& in);
  void SetScreens(ILiveEventScreens* screens) { _screens = screens; }

  void QueueScenario(LiveEvent& liveEvent, LiveEventScenarioData scenario, std::function<void()> onStart,
                     std::function<void()> onDone) override;
  void RemoveScenario(LiveEvent& liveEvent) override;

  bool HasScenarioToShow() const { return !_queue.empty(); }
  // The next scenario's `actionPriority`, or 0 with none.
  int GetNextScenarioPriority() const;
  // False when nothing was started (none queued, off the map, or one still playing).
  bool ShowNextScenario();
  bool IsPlaying() const { return _playing; }

 private:
  struct Entry {
    LiveEvent* liveEvent = nullptr;
    LiveEventScenarioData scenario;
    std::function<void()> onStart;
    std::function<void()> onDone;
  };
  const Entry* Next() const;

  ILiveEventScreens* _screens = nullptr;
  std::vector<Entry> _queue;
  bool _playing = false;
};

}  // namespace tilvane::live_events
