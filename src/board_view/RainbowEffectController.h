// The glow of a firing rainbow. Its presentation arrives with its feature.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class RainbowEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RainbowEffectController*> {};
};

}  // namespace tilvane::board_view
