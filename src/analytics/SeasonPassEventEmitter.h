// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::analytics {

class SeasonPassEventEmitter {
};

}  // namespace tilvane::analytics
