// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IRocketCannonEventEmitter.h"

namespace tilvane::analytics {

class AdjustRocketCannonEventEmitter : public IRocketCannonEventEmitter {
};

}  // namespace tilvane::analytics
