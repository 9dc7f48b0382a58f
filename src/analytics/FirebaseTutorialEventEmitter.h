// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once
#include "analytics/ITutorialEventEmitter.h"

namespace tilvane::analytics {

class FirebaseTutorialEventEmitter : public ITutorialEventEmitter {
};

}  // namespace tilvane::analytics
