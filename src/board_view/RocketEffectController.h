// The line of a rocket. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class RocketEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<RocketEffectController*, RocketEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  RocketEffectData _data{};
};

}  // namespace tilvane::board_view
