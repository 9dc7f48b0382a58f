// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/IMetaProgressEventEmitter.h"

namespace tilvane::analytics {

class AdjustMetaProgressEventEmitter : public IMetaProgressEventEmitter {
};

}  // namespace tilvane::analytics
