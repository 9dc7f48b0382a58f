// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ISeasonPassEventEmitter.h"

namespace tilvane::analytics {

class AdjustSeasonPassEventEmitter : public ISeasonPassEventEmitter {
};

}  // namespace tilvane::analytics
