// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ISquidGameEventEmitter.h"

namespace tilvane::analytics {

class AdjustSquidGameEventEmitter : public ISquidGameEventEmitter {
};

}  // namespace tilvane::analytics
