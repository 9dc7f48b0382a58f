/*
 * Moves a live event through its phases by comparing the device clock with the server schedule and
 * the client's record. CheckEventActivation starts a phase when its window is open, and
 * HandleTimer, run from Tick, ends the current one when its time is up. Each transition updates
 * the record's flags, saves through the subclass, raises OnActivationStateChange and, where the
 * phase has one, calls the subclass's hook. Setup must run first, because the window checks use
 * the moments it converts.
 */
#include "live_events/framework/BaseLiveEventManager.h"

#include <algorithm>
#include <cstdint>

#include "analytics/NotificationManager.h"
#include "app/config/BuildConfigs.h"
#include "app/services/IsolateModeManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

using std::chrono::hours;

void BaseLiveEventManager::Inject(di::Injector& in) {
  in.Optional(_buildConfigs).Optional(_isolateModeManager).Optional(_notificationManager);
}

void BaseLiveEventManager::Setup(const LiveEventServerData& serverData, const LiveEventClientData& clientData) {
  liveEventServerData = serverData;
  liveEventClientData = clientData;
  _preStartTime = FromUnixSeconds(serverData.preStartTime);
  _startTime = FromUnixSeconds(serverData.startTime);
  _endTime = FromUnixSeconds(serverData.endTime);
  _deadline = FromUnixSeconds(serverData.deadline);
  // A cached copy of the record's duration; code that changes the record's duration must refresh
  // it too, as SetActivationData does.
  _activeDuration = hours(clientData.duration);
}

core::TimePoint BaseLiveEventManager::ClientStartTime() const {
  // A start time of 0 means no activation was recorded, and gives the default time point instead
  // of a decoded date.
  return liveEventClientData.startTime == 0 ? core::TimePoint{} : FromBinaryDate(liveEventClientData.startTime);
}

void BaseLiveEventManager::Tick() {
  if (liveEventClientData.isActive || liveEventClientData.isPreActive || liveEventClientData.isPostActive)
    HandleTimer();
  _tickActions.Invoke();
}

bool BaseLiveEventManager::CheckEventActivation() {
  if (liveEventClientData.isActive) return true;
  // The two windows cannot overlap, since one needs now before _startTime and the other after it.
  // An event that has just become pre-active therefore answers false.
  if (!liveEventClientData.isPreActive && CanPreActive()) {
    PreActiveEvent();
    return false;
  }
  if (CanActive()) {
    ActiveEvent(false);
    return true;
  }
  return false;
}

void BaseLiveEventManager::HandleTimer() {
  core::TimePoint end{};
  if (liveEventClientData.isPreActive) {
    end = _startTime;
  } else if (liveEventClientData.isActive) {
    // The active phase runs from the player's own activation, not from the server's start. With a
    // duration of 48 and a postActiveDuration of 24, it ends 48 hours after activation and the
    // post-active phase ends after 72.
    end = ClientStartTime() + _activeDuration;
  } else if (liveEventClientData.isPostActive) {
    end = ClientStartTime() + _activeDuration + hours(liveEventClientData.postActiveDuration);
  } else {
    return;
  }
  const TimeSpan remaining = WholeSeconds(end - Now());
  // Published before the phase changes, so observers see the final zero or negative value while
  // the old phase's flags still stand.
  RemainingTime.SetValue(remaining);
  if (remaining.count() > 0) return;
  // ActiveEvent checks the conditions again and may refuse, for example while the clock reads
  // exactly _startTime. The event then stays pre-active and the next tick tries again.
  if (liveEventClientData.isPreActive)
    ActiveEvent(false);
  else if (liveEventClientData.isActive)
    PostActiveEvent();
  else
    FinishEvent();
}

bool BaseLiveEventManager::CanActive() {
  if (_isolateModeManager && _isolateModeManager->IsIOSIsolateModeActive()) return false;
  const core::TimePoint now = Now();
  if (!(_startTime < now && now < _endTime)) return false;
  if (liveEventClientData.lastEventNumber >= liveEventServerData.number) return false;
  if (!CanActiveEvent()) return false;
  // Without build configs the version counts as 0, so the event passes only if minVersion is 0 or
  // less.
  return (_buildConfigs ? _buildConfigs->versionCode : 0) >= liveEventServerData.minVersion;
}

bool BaseLiveEventManager::CanPreActive() {
  if (_isolateModeManager && _isolateModeManager->IsIOSIsolateModeActive()) return false;
  const core::TimePoint now = Now();
  if (!(_preStartTime < now && now < _startTime)) return false;
  if (liveEventClientData.lastEventNumber >= liveEventServerData.number) return false;
  if (!CanPreActiveEvent()) return false;
  return (_buildConfigs ? _buildConfigs->versionCode : 0) >= liveEventServerData.minVersion;
}

void BaseLiveEventManager::ActiveEvent(bool ignoreConditions) {
  // This guard holds even with ignoreConditions: a running event is not restarted and keeps its
  // start time.
  if (liveEventClientData.isActive) return;
  if (!ignoreConditions && !CanActive()) return;
  // The record is filled and saved before OnEventStart, so the subclass starts from an active
  // event; notifications are rescheduled last, after its start work.
  SetActivationData(true);
  OnEventStart();
  ScheduleNotificationsNow();
}

void BaseLiveEventManager::PreActiveEvent() {
  if (liveEventClientData.isActive || liveEventClientData.isPreActive) return;
  SetActivationData(false);
}

void BaseLiveEventManager::SetActivationData(bool isActive) {
  const core::TimePoint now = Now();
  liveEventClientData.isActive = isActive;
  liveEventClientData.isPreActive = !isActive;
  // Pre-activation must leave lastEventNumber alone. If it stored the server's number, CanActive
  // would find that number already used and the event could not become active.
  if (isActive) {
    liveEventClientData.startTime = ToBinaryDate(now);
    liveEventClientData.lastEventNumber = liveEventServerData.number;
  }
  liveEventClientData.isPostActive = false;
  const int serverHours = liveEventServerData.duration;
  // The full server duration is used only if it ends by the deadline; otherwise the whole hours
  // left are used. For 48 server hours, a deadline 60 hours away gives 48, and one 30 hours and 40
  // minutes away gives 30. A server duration of 0 also means until the deadline.
  if (serverHours != 0 && now + hours(serverHours) <= _deadline) {
    liveEventClientData.duration = serverHours;
  } else {
    // A deadline already passed (or none) leaves no active time: the next tick moves the event on.
    const auto left = std::chrono::duration_cast<hours>(_deadline - now).count();
    // The clamp turns a negative remainder into 0 and keeps a very distant deadline within the
    // range of int.
    liveEventClientData.duration = static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
  }
  liveEventClientData.postActiveDuration = liveEventServerData.postActiveDuration;
  _activeDuration = hours(liveEventClientData.duration);
  // The subclass's overload without arguments runs once the shared fields are set and before
  // SaveData, so what it adds to the record is there to be saved.
  SetActivationData();
  SaveData();
  OnActivationStateChange.Invoke();
}

void BaseLiveEventManager::PostActiveEvent() {
  // With no post-active hours the event finishes at once, and OnEventPostActive is not called.
  if (liveEventClientData.postActiveDuration < 1) {
    FinishEvent();
    return;
  }
  liveEventClientData.isActive = false;
  liveEventClientData.isPreActive = false;
  liveEventClientData.isPostActive = true;
  SaveData();
  OnActivationStateChange.Invoke();
  OnEventPostActive();
}

// Clears the three phase flags but leaves lastEventNumber, which is what stops the same event
// number from starting again.
void BaseLiveEventManager::FinishEvent() {
  liveEventClientData.isActive = false;
  liveEventClientData.isPreActive = false;
  liveEventClientData.isPostActive = false;
  SaveData();
  OnActivationStateChange.Invoke();
  OnEventFinished();
  ScheduleNotificationsNow();
}

void BaseLiveEventManager::ScheduleNotificationsNow() {
  if (_notificationManager) _notificationManager->ScheduleNotificationsNow();
}

}  // namespace tilvane::live_events
