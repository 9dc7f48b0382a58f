// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/NotificationProvider.h"

namespace tilvane::analytics {

class NLLiveEventNotificationProvider : public NotificationProvider {
};

}  // namespace tilvane::analytics
