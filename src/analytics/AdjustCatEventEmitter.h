// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ICatEventEmitter.h"

namespace tilvane::analytics {

class AdjustCatEventEmitter : public ICatEventEmitter {
};

}  // namespace tilvane::analytics
