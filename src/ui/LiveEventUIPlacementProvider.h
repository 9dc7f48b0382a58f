// Application-wide object of the interface kit.
// Its behaviour arrives with its feature.
#pragma once
#include "ui/UIPlacementProvider.h"

namespace tilvane::ui {

class LiveEventUIPlacementProvider : public UIPlacementProvider {
};

}  // namespace tilvane::ui
