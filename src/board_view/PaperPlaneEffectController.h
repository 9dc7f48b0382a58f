// The flight of a paper plane. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class PaperPlaneEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<PaperPlaneEffectController*, PaperPlaneEffectData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  PaperPlaneEffectData _data{};
};

}  // namespace tilvane::board_view
