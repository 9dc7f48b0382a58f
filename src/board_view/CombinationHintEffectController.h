// The hint of two explosives that can be combined. Its presentation arrives with its feature.
#pragma once
#include "board/model/data/Int2.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class CombinationHintEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CombinationHintEffectController*, board::Int2, board::Int2> {};

  void Inject(di::Injector& in) { in.Arg(_first).Arg(_second); }

 private:
  board::Int2 _first{};
  board::Int2 _second{};
};

}  // namespace tilvane::board_view
