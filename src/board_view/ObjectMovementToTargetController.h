// An object flying to a goal icon. Its presentation arrives with its feature.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ObjectMovementToTargetController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<ObjectMovementToTargetController*, ObjectMovementToSlotData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  ObjectMovementToSlotData _data{};
};

}  // namespace tilvane::board_view
