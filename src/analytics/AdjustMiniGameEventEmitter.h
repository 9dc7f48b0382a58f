// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IMiniGameEvenEmitter.h"

namespace tilvane::analytics {

class AdjustMiniGameEventEmitter : public IMiniGameEvenEmitter {
};

}  // namespace tilvane::analytics
