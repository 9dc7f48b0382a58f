// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IBusinessEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerBusinessEventEmitter : public IBusinessEventEmitter {
};

}  // namespace tilvane::analytics
