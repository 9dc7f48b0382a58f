// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/INLEventEmitter.h"

namespace tilvane::analytics {

class AdjustNLEventEmitter : public INLEventEmitter {
};

}  // namespace tilvane::analytics
