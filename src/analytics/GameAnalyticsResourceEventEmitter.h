// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IResourceEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsResourceEventEmitter : public IResourceEventEmitter {
};

}  // namespace tilvane::analytics
