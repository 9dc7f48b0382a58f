// The effect of a filling magic hat. Its presentation arrives with its feature.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class MagicHatEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<MagicHatEffectController*> {};
};

}  // namespace tilvane::board_view
