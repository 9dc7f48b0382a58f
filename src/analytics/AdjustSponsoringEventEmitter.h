// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ISponsoringEventEmitter.h"

namespace tilvane::analytics {

class AdjustSponsoringEventEmitter : public ISponsoringEventEmitter {
};

}  // namespace tilvane::analytics
