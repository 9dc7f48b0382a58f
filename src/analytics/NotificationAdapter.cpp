#include "analytics/NotificationAdapter.h"

namespace tilvane::analytics {

void NotificationAdapter::Initialize() {}

}  // namespace tilvane::analytics
