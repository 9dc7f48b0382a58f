// Application-wide object of the interface kit.
// Its behaviour arrives with its feature.
#pragma once
#include "ui/UIPlacementProvider.h"

namespace tilvane::ui {

class OfferUIPlacementProvider : public UIPlacementProvider {
};

}  // namespace tilvane::ui
