// One lamp of a lamp chunk. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class LampController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<LampController*, LampData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  LampData _data{};
};

}  // namespace tilvane::board_view
