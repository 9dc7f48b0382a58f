// The latest push message the device received, kept until the screen that handles it consumes it: a gift
// code waits for the settings' gift-code tab, an update opens the store page at once. Kept in memory only.
// Messages are handled on the main thread.
#pragma once
#include <string>

#include "platform/services/PushServices.h"

namespace tilvane::app {
class UpdateManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

enum class NotificationType { None = 0, GiftCode = 1, Update = 2 };

class NotificationMessageManager {
 public:
  static constexpr const char* TypeFieldKey = "type";
  static constexpr const char* ValueFieldKey = "value";

  struct NotificationDataModel {
    NotificationType type = NotificationType::None;
    std::string value;  // the payload, such as a gift code; empty when none
  };

  void Inject(di::Injector& in);

  // The push service's handler: the message replaces the stored one; an update opens the store page.
  void OnMessageReceived(const void* sender, const services::PushMessage& e);
  bool HasAnyNotifOfType(NotificationType type) const { return Notification.type == type; }
  // The idle map handles gift-code notifications (it opens the settings' gift-code tab).
  bool HasAnyNotifToHandleInDefaultState() const { return Notification.type == NotificationType::GiftCode; }
  void DisposeNotifData() { Notification = {}; }

  NotificationDataModel Notification;

 private:
  app::UpdateManager* _updateManager = nullptr;
};

}  // namespace tilvane::analytics
