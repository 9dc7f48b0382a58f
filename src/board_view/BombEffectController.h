// The blast of a bomb. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class BombEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<BombEffectController*, BombEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  BombEffectData _data{};
};

}  // namespace tilvane::board_view
