// The providers of live events: a candidate for each configuration while the event is active, timed from the
// moment the event ends (offsets before or after it).
#pragma once
#include <chrono>

#include "analytics/GeneralNotificationProvider.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

// Local now, whole seconds.
app::NotificationInstant LocalNotificationNow();
// The candidate of a live event that ends `remaining` from now.
NotificationInfo LiveEventNotificationInfo(const app::LiveEventNotificationConfig& config,
                                           const app::NotificationGroupConfig& group, std::chrono::seconds remaining);

// Over a manager of the live-event base: IsEventActive and RemainingTime.
template <class Config, class Manager>
class LiveEventNotificationProvider : public GeneralMultiNotificationProvider<Config> {
 public:
  void Inject(di::Injector& in) {
    GeneralNotificationProvider::Inject(in);
    in.Optional(_liveEventManager);
  }

 protected:
  std::optional<NotificationInfo> GetNotificationInfo(const Config& config,
                                                      const app::NotificationGroupConfig& group) override {
    if (_liveEventManager == nullptr || !_liveEventManager->IsEventActive() || !CanShow(config)) return std::nullopt;
    return LiveEventNotificationInfo(config, group, _liveEventManager->RemainingTime.Value());
  }
  virtual bool CanShow(const Config&) { return true; }

  Manager* _liveEventManager = nullptr;
};

// Over an event of the newer framework: IsActive and GetRemainingTime.
template <class Config, class Manager>
class NewLiveEventNotificationProvider : public GeneralMultiNotificationProvider<Config> {
 public:
  void Inject(di::Injector& in) {
    GeneralNotificationProvider::Inject(in);
    in.Optional(_liveEventManager);
  }

 protected:
  std::optional<NotificationInfo> GetNotificationInfo(const Config& config,
                                                      const app::NotificationGroupConfig& group) override {
    if (_liveEventManager == nullptr || !_liveEventManager->IsActive() || !CanShow(config)) return std::nullopt;
    return LiveEventNotificationInfo(config, group, _liveEventManager->GetRemainingTime());
  }
  virtual bool CanShow(const Config&) { return true; }

  Manager* _liveEventManager = nullptr;
};

}  // namespace tilvane::analytics
