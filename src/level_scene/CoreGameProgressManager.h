// Application-wide object of the level scene.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::level {

class CoreGameProgressManager {
};

}  // namespace tilvane::level
