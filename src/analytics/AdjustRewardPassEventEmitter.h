// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IRewardPassEventEmitter.h"

namespace tilvane::analytics {

class AdjustRewardPassEventEmitter : public IRewardPassEventEmitter {
};

}  // namespace tilvane::analytics
