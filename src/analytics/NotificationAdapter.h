// The game's door to the device's local-notification service: its one channel, the permission question,
// cancelling, and posting one planned notification with a content variation picked at random. Every error of
// the service is logged as a warning and the call returns. Main thread only.
#pragma once
#include <string>

#include "analytics/NotificationInfo.h"
#include "platform/core/Random.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoroutineHandler;
class IsolateModeManager;
class StringDatabase;
}
namespace tilvane::services {
class LocalNotificationService;
struct LocalNotificationChannel;
}

namespace tilvane::analytics {

class NotificationAdapter : public di::IInitializable {
 public:
  static constexpr const char* ChannelId = "morvessa_default";
  // The string table of the notifications' titles and bodies.
  static constexpr const char* Table = "Notifications";

  void Inject(di::Injector& in);
  // Prepares the service once: the permission question, the channel, and nothing left pending from before.
  void Initialize() override;
  void CancelAllNotifications();
  void CancelNotification(int id);
  void ScheduleNotification(const NotificationInfo& notificationInfo, app::NotificationInstant time);

  static services::LocalNotificationChannel DefaultChannel();
  // Tests: the generator that picks content variations.
  core::RandomGenerator& Random() { return _random; }

 private:
  template <class Call>
  void Guarded(Call&& call);
  void CancelNotificationUnguarded(int id);
  std::string Text(const app::LocalizationEntry& entry, const NotificationInfo& info) const;

  services::LocalNotificationService* _service = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  const app::StringDatabase* _strings = nullptr;
  core::RandomGenerator _random;
};

}  // namespace tilvane::analytics
