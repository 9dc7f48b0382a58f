// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IProgressiveDiscountEventEmitter.h"

namespace tilvane::analytics {

class AdjustProgressiveDiscountEventEmitter : public IProgressiveDiscountEventEmitter {
};

}  // namespace tilvane::analytics
