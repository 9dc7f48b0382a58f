// The flash where an explosive is created. Its presentation arrives with its feature.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class ItemCreationEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ItemCreationEffectController*, engine::Vector3> {};

  void Inject(di::Injector& in) { in.Arg(_position); }

 private:
  engine::Vector3 _position{};
};

}  // namespace tilvane::board_view
