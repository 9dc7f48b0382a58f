/*
 * Narrows the notification configuration to the player's cohort and collects at most one candidate
 * per group from the concrete provider.
 */
#include "analytics/GeneralNotificationProvider.h"

#include "platform/di/Injector.h"
#include "server/CohortManager.h"

namespace tilvane::analytics {

void GeneralNotificationProvider::Inject(di::Injector& in) { in(_notificationsConfig)(_cohortManager); }

std::vector<const app::NotificationsConfigByCohort*> GeneralNotificationProvider::GetConfigs() const {
  if (_notificationsConfig == nullptr || _cohortManager == nullptr) return {};
  std::vector<const app::NotificationsConfigByCohort*> entries;
  entries.reserve(_notificationsConfig->notifications.size());
  // These pointers refer into the configuration's own list, so they and GetConfigs' result hold
  // only while that list is unchanged.
  for (const app::NotificationsConfigByCohort& entry : _notificationsConfig->notifications) entries.push_back(&entry);
  return _cohortManager->GetCohortEntities(
      entries, [](const app::NotificationsConfigByCohort* entry) -> const app::CohortEntity& { return entry->cohort; },
      false);
}

std::vector<NotificationInfo> GeneralSingleNotificationProvider::GetNotifications() {
  std::vector<NotificationInfo> list;
  // Order follows entries, then their groups. Two entries with three groups each, one of which
  // yields nullopt, give five candidates.
  for (const app::NotificationsConfigByCohort* entry : GetConfigs())
    for (const app::NotificationGroupConfig& group : entry->notificationGroups)
      if (std::optional<NotificationInfo> info = GetNotificationInfo(group)) list.push_back(std::move(*info));
  return list;
}

}  // namespace tilvane::analytics
