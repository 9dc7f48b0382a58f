// The hammer booster striking a cell. Its presentation arrives with its feature.
#pragma once
#include "board/model/entities/IEntityStrategy.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class HammerEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<HammerEffectController*, board::Slot*, board::Action> {};

  void Inject(di::Injector& in) { in.Arg(_slot).Arg(_onComplete); }

 private:
  board::Slot* _slot = nullptr;
  board::Action _onComplete{};
};

}  // namespace tilvane::board_view
