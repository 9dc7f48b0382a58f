// The base of every first-generation live event's manager: the event's server schedule and the client's
// record of it, the phase rules (idle, pre-active, active, post-active, finished) and the phase timer.
//
// Time is the device clock (core::Clock): the first generation never asked the server. The windows are
// strict: pre-activation needs preStartTime < now < startTime, activation startTime < now < endTime. A
// server `number` not above the client's lastEventNumber never activates again, so finishing an event
// keeps it finished.
//
// Bound once for the application; the container initialises it (the subclass's Initialize calls Setup with
// its saved records) and ticks it every frame. A tick of an idle manager with no tick actions does no work.
// Main thread only.
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventType.h"
#include "live_events/framework/LiveEventWarningData.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/rx/ReactiveProperty.h"
#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::analytics {
class NotificationManager;
}

namespace tilvane::live_events {

class BaseLiveEventManager : public di::IInitializable, public di::ITickable {
 public:
  using TimeSpan = std::chrono::seconds;
  using ActionId = core::Event<>::Id;

  ~BaseLiveEventManager() override = default;
  void Inject(di::Injector& in);

  // Stores both records and converts the schedule's moments; the active span is the client's duration.
  void Setup(const LiveEventServerData& serverData, const LiveEventClientData& clientData);

  void Tick() override;
  // True while active (it may activate the event first); may pre-activate the event and answer false.
  virtual bool CheckEventActivation();
  // Publishes RemainingTime and moves the event on when its phase ends.
  virtual void HandleTimer();

  // The subclass's part.
  void Initialize() override = 0;
  virtual void SaveCustomParameters(const std::map<std::string, std::string>& parameters) = 0;
  virtual void SetActivationData() = 0;
  virtual void SaveData() = 0;
  virtual bool CanActiveEvent() = 0;
  virtual bool CanPreActiveEvent() = 0;
  virtual void OnEventStart() = 0;
  virtual void OnEventPostActive() = 0;
  virtual void OnEventFinished() = 0;
  virtual LiveEventType GetEventType() const = 0;
  virtual bool IsEventActiveInContext(app::CoreLevelContext context) const = 0;
  virtual bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const = 0;
  // The event's line in the leave-level warning; asked only while IsActiveInCoreGame, IsEventActive and
  // IsEventActiveInContext all hold. An empty line (the default) adds nothing.
  virtual LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const {
    (void)context;
    (void)level;
    return {};
  }

  void ActiveEvent(bool ignoreConditions);
  void PreActiveEvent();
  bool CanActive();
  bool CanPreActive();
  void PostActiveEvent();
  void FinishEvent();

  bool IsEventPreActive() const { return liveEventClientData.isPreActive; }
  bool IsEventActive() const { return liveEventClientData.isActive; }
  bool IsEventPostActive() const { return liveEventClientData.isPostActive; }
  void InvokeOnActivationStateChange() { OnActivationStateChange.Invoke(); }

  // Actions run on every tick after the timer; they may add or remove actions while they run.
  ActionId AddActionToBeDoneInTicks(std::function<void()> action) { return _tickActions.Add(std::move(action)); }
  void RemoveActionToBeDoneInTicks(ActionId id) { _tickActions.Remove(id); }

  // The schedule's moments (UTC instants; compared with the device clock).
  core::TimePoint PreStartTime() const { return _preStartTime; }
  core::TimePoint StartTime() const { return _startTime; }
  core::TimePoint EndTime() const { return _endTime; }
  core::TimePoint Deadline() const { return _deadline; }
  // The moment the client record's activation started.
  core::TimePoint ClientStartTime() const;
  TimeSpan ActiveDuration() const { return _activeDuration; }

  LiveEventServerData liveEventServerData;
  LiveEventClientData liveEventClientData;
  rx::ReactiveProperty<TimeSpan> RemainingTime{TimeSpan::zero()};
  core::Event<> OnActivationStateChange;

 protected:
  static core::TimePoint Now() { return core::Clock::Current().UtcNow(); }
  const app::BuildConfigs* BuildConfigs() const { return _buildConfigs; }
  // Asks the notification manager to reschedule the local notifications at once.
  virtual void ScheduleNotificationsNow();

 private:
  void SetActivationData(bool isActive);

  app::BuildConfigs* _buildConfigs = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  core::TimePoint _preStartTime{};
  core::TimePoint _startTime{};
  core::TimePoint _endTime{};
  core::TimePoint _deadline{};
  TimeSpan _activeDuration{0};
  core::Event<> _tickActions;
};

}  // namespace tilvane::live_events
