// The cheat panel's test notification: each group's test notification, without time constraints. It is not
// among the providers the scheduler asks on its runs; the scheduler posts its candidates only at the moment
// a tester asked for.
#pragma once
#include "analytics/GeneralNotificationProvider.h"

namespace tilvane::analytics {

class TestNotificationProvider : public GeneralSingleNotificationProvider {
 protected:
  std::optional<NotificationInfo> GetNotificationInfo(const app::NotificationGroupConfig& group) override {
    NotificationInfo info;
    info.config = &group.testNotification;
    info.cohortConfig = &group;
    return info;
  }
};

}  // namespace tilvane::analytics
