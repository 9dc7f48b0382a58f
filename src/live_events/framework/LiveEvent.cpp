/*
 * Moves an event through its phases by comparing the present moment with the run's timing, and
 * works out how long the present phase still lasts. The phase and its start moments live in the
 * derived class's record: they are read and changed through the virtual Read and Write functions,
 * so a later call picks up where the last one stopped. UpdateTimer and GetRemainingTime share
 * ActiveEnd, so the timer and a countdown agree on when the Active phase ends.
 */
#include "live_events/framework/LiveEvent.h"

#include <algorithm>

#include "live_events/framework/LiveEventTime.h"

namespace tilvane::live_events {

// Activated 30 hours before the deadline with a 48-hour duration, the phase lasts 30 hours;
// activated 60 hours before it, the full 48.
core::TimePoint LiveEvent::ActiveEnd(const EventTiming& timing, core::TimePoint activation) {
  return std::min(activation + timing.duration, timing.deadline);
}

// The state is stored first, so the override and then the listeners already read the new phase
// when they are told of it.
void LiveEvent::SetState(EventState state) {
  WriteEventState(state);
  OnStateChange(state);
  OnStateChanged.Invoke(state);
}

void LiveEvent::UpdateTimer() {
  const std::optional<EventTiming> timing = GetTiming();
  if (!timing) return;
  const core::TimePoint now = GetTimingNowGetter();
  // Each pass takes one step; a long absence takes several, bounded by the number of states.
  for (int step = 0; step < 6; ++step) {
    const EventState state = ReadEventState();
    switch (state) {
      case EventState::None:
      case EventState::PreActive: {
        if (!GatesOpen()) return;
        // The comparison is strict, so at exactly `end` the event can still become ready. Both
        // start moments are cleared because this run was never activated.
        if (now > timing->end) {
          WriteActivationStartTime(std::nullopt);
          WritePostActiveStartTime(std::nullopt);
          SetState(EventState::Finished);
          return;
        }
        if (now >= timing->start) {
          if (!IsReadyToActivateAllowed()) return;
          SetState(EventState::ReadyToActivate);
          continue;
        }
        if (state == EventState::None && now >= timing->preStart && IsPreActiveAllowed()) {
          SetState(EventState::PreActive);
        }
        return;
      }
      case EventState::ReadyToActivate: {
        if (!GatesOpen()) return;
        if (now > timing->end) {
          SetState(EventState::Finished);
          return;
        }
        if (!CanActivate()) return;
        WriteActivationStartTime(now);
        WritePostActiveStartTime(std::nullopt);
        _entering = true;
        SetState(EventState::Active);
        _entering = false;
        continue;
      }
      case EventState::Active: {
        // A missing start moment counts as now, so the phase then ends in this pass only if the
        // duration is zero or the deadline has come.
        const core::TimePoint activation = ReadActivationStartTime().value_or(now);
        const core::TimePoint activeEnd = ActiveEnd(*timing, activation);
        if (now < activeEnd) return;
        if (timing->postActiveDuration <= std::chrono::seconds::zero() || !IsPostActiveAllowed()) {
          SetState(EventState::Finished);
          return;
        }
        // The phase starts at the computed end, not at now. If Active ended at 12:00, PostActive
        // lasts 4 hours and the game opens at 15:00, one hour is left; opened at 17:00, the next
        // pass finishes the event.
        WritePostActiveStartTime(activeEnd);
        _entering = true;
        SetState(EventState::PostActive);
        _entering = false;
        continue;
      }
      case EventState::PostActive: {
        const core::TimePoint postStart = ReadPostActiveStartTime().value_or(now);
        if (now < postStart + timing->postActiveDuration) return;
        SetState(EventState::Finished);
        return;
      }
      case EventState::Finished:
        return;
    }
  }
}

std::chrono::seconds LiveEvent::GetRemainingTime() {
  const std::optional<EventTiming> timing = GetTiming();
  if (!timing) return std::chrono::seconds::zero();
  const core::TimePoint now = GetTimingNowGetter();
  core::TimePoint end = now;
  switch (ReadEventState()) {
    case EventState::None:
      end = timing->preStart;
      break;
    case EventState::PreActive:
      end = timing->start;
      break;
    case EventState::ReadyToActivate:
      end = timing->end;
      break;
    case EventState::Active:
      end = ActiveEnd(*timing, ReadActivationStartTime().value_or(now));
      break;
    case EventState::PostActive:
      end = ReadPostActiveStartTime().value_or(now) + timing->postActiveDuration;
      break;
    case EventState::Finished:
      break;
  }
  // A phase end that already lies in the past gives zero, never a negative time.
  return std::max(std::chrono::seconds::zero(), WholeSeconds(end - now));
}

}  // namespace tilvane::live_events
