// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::analytics {

class AdjustCoreGameEventEmitter : public ICoreGameEventEmitter {
};

}  // namespace tilvane::analytics
