// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ICoreGameEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsCoreProgressEventEmitter : public ICoreGameEventEmitter {
};

}  // namespace tilvane::analytics
