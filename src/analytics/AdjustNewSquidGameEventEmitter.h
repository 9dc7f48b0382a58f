// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/INewSquidGameEventEmitter.h"

namespace tilvane::analytics {

class AdjustNewSquidGameEventEmitter : public INewSquidGameEventEmitter {
};

}  // namespace tilvane::analytics
