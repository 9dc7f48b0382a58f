#include "analytics/NotificationManager.h"

namespace tilvane::analytics {

void NotificationManager::Initialize() {}
void NotificationManager::Tick() {}
void NotificationManager::Dispose() {}
void NotificationManager::ScheduleNotificationsNow() {}

}  // namespace tilvane::analytics
