// The beam from a rainbow to one of its targets. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class RainbowTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RainbowTargetController*, RainbowTargetData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  RainbowTargetData _data{};
};

}  // namespace tilvane::board_view
