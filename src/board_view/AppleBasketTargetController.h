// An apple flying to the apple-basket goal counter. Its presentation arrives with its feature.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class AppleBasketTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<AppleBasketTargetController*, engine::Vector3> {};

  void Inject(di::Injector& in) { in.Arg(_position); }

 private:
  engine::Vector3 _position{};
};

}  // namespace tilvane::board_view
