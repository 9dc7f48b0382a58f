// The bases of the notification providers: the configuration groups of the player's cohort, and the walk over
// them that asks the concrete provider for one candidate per configuration (multi) or per group (single).
#pragma once
#include <vector>

#include "analytics/NotificationProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class CohortManager;
}

namespace tilvane::analytics {

class GeneralNotificationProvider : public NotificationProvider {
 public:
  void Inject(di::Injector& in);

  // The entries of the player's cohort: every entry named by it, else every entry marked for the default
  // cohort, else none (no fall-back to the first entry).
  std::vector<const app::NotificationsConfigByCohort*> GetConfigs() const;

 protected:
  const app::NotificationsConfig* _notificationsConfig = nullptr;
  server::CohortManager* _cohortManager = nullptr;
};

// One candidate at most per configuration of type T in each group.
template <class T>
class GeneralMultiNotificationProvider : public GeneralNotificationProvider {
 public:
  std::vector<NotificationInfo> GetNotifications() override {
    std::vector<NotificationInfo> list;
    for (const app::NotificationsConfigByCohort* entry : GetConfigs())
      for (const app::NotificationGroupConfig& group : entry->notificationGroups)
        for (const T& config : GetNotificationConfigs(group))
          if (std::optional<NotificationInfo> info = GetNotificationInfo(config, group)) list.push_back(std::move(*info));
    return list;
  }

 protected:
  virtual const std::vector<T>& GetNotificationConfigs(const app::NotificationGroupConfig& group) const = 0;
  virtual std::optional<NotificationInfo> GetNotificationInfo(const T& config,
                                                              const app::NotificationGroupConfig& group) = 0;

  // The candidate of a configuration that wraps its notification.
  static NotificationInfo InfoOf(const app::NotificationConfig& notification, const app::NotificationGroupConfig& group) {
    NotificationInfo info;
    info.config = &notification;
    info.cohortConfig = &group;
    return info;
  }
};

// One candidate at most per group.
class GeneralSingleNotificationProvider : public GeneralNotificationProvider {
 public:
  std::vector<NotificationInfo> GetNotifications() override;

 protected:
  virtual std::optional<NotificationInfo> GetNotificationInfo(const app::NotificationGroupConfig& group) = 0;
};

}  // namespace tilvane::analytics
