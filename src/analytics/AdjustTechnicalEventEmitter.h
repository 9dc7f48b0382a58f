// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ITechnicalEventEmitter.h"

namespace tilvane::analytics {

class AdjustTechnicalEventEmitter : public ITechnicalEventEmitter {
};

}  // namespace tilvane::analytics
