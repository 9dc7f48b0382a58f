// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IAdNetworkEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerAdNetworkEventEmitter : public IAdNetworkEventEmitter {
};

}  // namespace tilvane::analytics
