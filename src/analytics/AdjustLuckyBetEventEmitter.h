// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ILuckyBetEventEmitter.h"

namespace tilvane::analytics {

class AdjustLuckyBetEventEmitter : public ILuckyBetEventEmitter {
};

}  // namespace tilvane::analytics
