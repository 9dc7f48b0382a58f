// The marker over the cell where a power-up is placed; its handler places it and takes it away.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class PowerUpPlacementEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<PowerUpPlacementEffectController*> {};
};

}  // namespace tilvane::board_view
