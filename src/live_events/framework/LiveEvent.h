// The base of the second-generation live events: the run's timing, its state and the timer that moves it.
//
// From None the event becomes PreActive at `preStart` (when allowed; a refused PreActive stays None) and
// ReadyToActivate at `start` (when allowed, else asked again on the next update); from ReadyToActivate it
// becomes Active at the moment CanActivate holds and stays Active until `duration` after that moment or the
// `deadline`, whichever comes first; then PostActive for `postActiveDuration` (Finished at once when that
// is zero or IsPostActiveAllowed refuses), then Finished. Past `end` an event that never activated finishes.
// The gates are asked only while CheckPreconditions holds (and the iOS isolate mode, which this platform
// does not have, is off). The activation and post-active start moments are stored through the write
// operations, so a restart of the game resumes the same phase end.
//
// UpdateTimer runs the state machine for the moment now; the event's manager calls it once per frame. A
// phase that ended while the game was closed is caught up at once, each step reported in order.
// Main thread only.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventType.h"
#include "live_events/framework/LiveEventWarningData.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "storage/EventState.h"

namespace tilvane::live_events {

// A run's moments as clock instants and its lengths as spans.
struct EventTiming {
  core::TimePoint preStart{};
  core::TimePoint start{};
  core::TimePoint end{};
  core::TimePoint deadline{};
  std::chrono::seconds duration{0};
  std::chrono::seconds postActiveDuration{0};

  bool operator==(const EventTiming&) const = default;
};

class LiveEvent {
 public:
  virtual ~LiveEvent() = default;

  virtual void Initialize() {}
  virtual void Dispose() {}
  virtual std::optional<EventTiming> GetTiming() = 0;
  virtual core::TimePoint GetTimingNowGetter() { return core::Clock::Current().UtcNow(); }
  virtual bool CheckPreconditions() { return true; }
  virtual bool IsPreActiveAllowed() { return true; }
  virtual bool IsReadyToActivateAllowed() { return true; }
  virtual bool CanActivate() { return true; }
  virtual bool IsPostActiveAllowed() { return true; }
  virtual std::optional<core::TimePoint> ReadActivationStartTime() = 0;
  virtual std::optional<core::TimePoint> ReadPostActiveStartTime() = 0;
  virtual EventState ReadEventState() = 0;
  virtual void WriteActivationStartTime(std::optional<core::TimePoint> moment) = 0;
  virtual void WritePostActiveStartTime(std::optional<core::TimePoint> moment) = 0;
  virtual void WriteEventState(EventState state) = 0;
  virtual void OnStateChange(EventState state) { (void)state; }
  virtual bool IsEventActiveInContext(app::CoreLevelContext context) { (void)context; return false; }
  virtual bool IsActiveInCoreGame(app::CoreLevelContext context, bool value) {
    (void)value;
    return IsActive() && IsEventActiveInContext(context);
  }
  // The event's line in the leave-level warning, asked while IsActiveInCoreGame holds; empty by default.
  virtual LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) {
    (void)context;
    (void)level;
    return {};
  }
  virtual LiveEventType GetEventType() const = 0;

  // Runs the timer for now; reports every state it enters.
  void UpdateTimer();

  bool IsPreActive() { return ReadEventState() == EventState::PreActive; }
  bool IsReadyToActivate() { return ReadEventState() == EventState::ReadyToActivate; }
  bool IsActive() { return ReadEventState() == EventState::Active; }
  bool IsPostActive() { return ReadEventState() == EventState::PostActive; }
  EventState GetEventState() { return ReadEventState(); }
  std::optional<EventTiming> GetEventTiming() { return GetTiming(); }
  // Time left in the current phase; zero without a run or when the phase has none.
  std::chrono::seconds GetRemainingTime();
  void FinishEvent() { SetState(EventState::Finished); }

  core::Event<EventState> OnStateChanged;

 protected:
  // True while UpdateTimer has just moved the event into Active or PostActive (for the modules' "new" flag).
  bool IsEnteringState() const { return _entering; }

 private:
  void SetState(EventState state);
  // The end of the active phase that began at `activation`.
  static core::TimePoint ActiveEnd(const EventTiming& timing, core::TimePoint activation);
  bool GatesOpen() { return CheckPreconditions(); }

  bool _entering = false;
};

}  // namespace tilvane::live_events
