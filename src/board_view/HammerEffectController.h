// The hammer booster striking a cell.
#pragma once
#include "app/config/Match3PresentationParameters.h"
#include "board_view/BoosterEffectController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board_view {

// Takes its effect from the base class and supplies only the time scale, read from hammerTimeScale
// at each call; its factory takes a slot and an action.
class HammerEffectController : public BoosterEffectController {
 public:
  class Factory : public di::PlaceholderFactory<HammerEffectController*, board::Slot*, board::Action> {};

 protected:
  float TimeScale(const app::Match3PresentationParameters& parameters) const override {
    return parameters.hammerTimeScale;
  }
};

}  // namespace tilvane::board_view
