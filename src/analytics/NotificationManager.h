// Plans the device's local notifications. Every run collects the candidates of all providers, places at most
// one occurrence of each id into the hours its configuration allows (spaced apart, rationed per section of
// time after the player left) and replaces the whole pending plan on the device with the new one. Runs come
// 10 s after start, every 300 s, on a feature's ScheduleNotificationsNow and once at shutdown. Local time
// throughout; main thread only.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "analytics/NotificationInfo.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class IsolateModeManager;
}

namespace tilvane::analytics {

class NotificationAdapter;
class NotificationProvider;
class TestNotificationProvider;

class NotificationManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  static constexpr double PreschedulingInitialDelay = 10.0;  // seconds after start before any run
  static constexpr double PreschedulingMinInterval = 0.1;    // closest spacing of two runs
  static constexpr double PreschedulingMaxInterval = 300.0;  // the routine run's period
  // The minimum initial delay of a run while the game runs, in hours; the shutdown run uses 0.
  static constexpr float RunningMinInitialDelayHours = 1.0f / 6.0f;

  struct Placement {
    NotificationInfo info;
    app::NotificationInstant time;
  };

  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // Asks for a run now; a run less than 0.1 s ago makes this one wait for that moment.
  void ScheduleNotificationsNow();
  // The cheat panel's test notification: posted `timeFromNowSeconds` from now by the next run.
  void ScheduleTestNotification(int timeFromNowSeconds);

  // The placement of one run over the given candidates, in placement order. Pure: no device is touched.
  static std::vector<Placement> Plan(std::vector<NotificationInfo> candidates, float minInitialDelayHours,
                                     app::NotificationInstant sessionStart, app::NotificationInstant sessionStop,
                                     float hardLimitDay);

 private:
  void ScheduleNotifications(float minInitialDelayHours);
  void RunNowAndReschedule(double now);
  static double EngineTime();

  std::vector<NotificationProvider*> _notificationProviders;
  NotificationAdapter* _notificationAdapter = nullptr;
  const app::NotificationsConfig* _notificationsConfig = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  TestNotificationProvider* _testNotificationProvider = nullptr;

  app::NotificationInstant _sessionStart{};
  double _lastPreschedulingTime = -PreschedulingMinInterval;
  double _nextPreschedulingTime = PreschedulingInitialDelay;
  std::optional<app::NotificationInstant> _testNotifTime;
};

}  // namespace tilvane::analytics
