// Application-wide object of the shell.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::app {

class DeviceIdHelper {
};

}  // namespace tilvane::app
