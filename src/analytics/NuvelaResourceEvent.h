// Application-wide object of analytics and notifications.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::analytics {

class NuvelaResourceEvent {
};

}  // namespace tilvane::analytics
