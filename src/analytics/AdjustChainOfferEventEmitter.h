// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IChainOfferEventEmitter.h"

namespace tilvane::analytics {

class AdjustChainOfferEventEmitter : public IChainOfferEventEmitter {
};

}  // namespace tilvane::analytics
