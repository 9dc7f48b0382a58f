// Application-wide object of the texts by language.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::app {

class LocalizationHelper {
};

}  // namespace tilvane::app
