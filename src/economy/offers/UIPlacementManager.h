// Application-wide object of the offers.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::economy {

class UIPlacementManager {
};

}  // namespace tilvane::economy
