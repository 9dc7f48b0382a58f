// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IMissionsEventEmitter.h"

namespace tilvane::analytics {

class AdjustMissionsEventEmitter : public IMissionsEventEmitter {
};

}  // namespace tilvane::analytics
