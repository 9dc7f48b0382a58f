// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IDesignEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerDesignEventEmitter : public IDesignEventEmitter {
};

}  // namespace tilvane::analytics
