// The sledgehammer booster striking a cell, before its row and column.
#pragma once
#include "app/config/Match3PresentationParameters.h"
#include "board_view/BoosterEffectController.h"
#include "platform/di/PlaceholderFactory.h"

namespace tilvane::board_view {

class SledgehammerEffectController : public BoosterEffectController {
 public:
  class Factory : public di::PlaceholderFactory<SledgehammerEffectController*, board::Slot*, board::Action> {};

 protected:
  float TimeScale(const app::Match3PresentationParameters& parameters) const override {
    return parameters.sledgehammerTimeScale;
  }
};

}  // namespace tilvane::board_view
