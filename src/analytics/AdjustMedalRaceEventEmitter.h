// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IMedalRaceEventEmitter.h"

namespace tilvane::analytics {

class AdjustMedalRaceEventEmitter : public IMedalRaceEventEmitter {
};

}  // namespace tilvane::analytics
