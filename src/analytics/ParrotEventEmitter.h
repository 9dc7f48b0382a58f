// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::analytics {

class ParrotEventEmitter {
};

}  // namespace tilvane::analytics
