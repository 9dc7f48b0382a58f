// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::analytics {

class AdjustMonetizationEventEmitter : public IBusinessEventEmitter {
};

}  // namespace tilvane::analytics
