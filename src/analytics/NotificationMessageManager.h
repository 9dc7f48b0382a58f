// Application-wide object of analytics and notifications: the push notification the player opened the game
// with, kept until the map has handled it. Until push messages arrive with their feature, the pending record
// is what a test or tool sets.
#pragma once
#include <string>

namespace tilvane::analytics {

enum class NotificationType { None = 0, GiftCode = 1, Update = 2 };

class NotificationMessageManager {
 public:
  struct NotificationDataModel {
    NotificationType type = NotificationType::None;
    std::string value;  // the gift code of a GiftCode notification
  };

  bool HasAnyNotifOfType(NotificationType type) const { return Notification.type == type; }
  // The idle map handles gift-code notifications (it opens the settings' gift-code tab).
  bool HasAnyNotifToHandleInDefaultState() const { return Notification.type == NotificationType::GiftCode; }
  void DisposeNotifData() { Notification = {}; }

  NotificationDataModel Notification;
};

}  // namespace tilvane::analytics
