/*
 * Defines the destructor out of line; the class adds no other behaviour.
 */
#include "analytics/LocalNotificationManager.h"

namespace tilvane::analytics {

LocalNotificationManager::~LocalNotificationManager() = default;

}  // namespace tilvane::analytics
