#include "analytics/NotificationManager.h"

namespace tilvane::analytics {

void NotificationManager::Initialize() {}
void NotificationManager::Tick() {}
void NotificationManager::Dispose() {}

}  // namespace tilvane::analytics
