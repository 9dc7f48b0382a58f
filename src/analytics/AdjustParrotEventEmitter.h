// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IParrotEventEmitter.h"

namespace tilvane::analytics {

class AdjustParrotEventEmitter : public IParrotEventEmitter {
};

}  // namespace tilvane::analytics
