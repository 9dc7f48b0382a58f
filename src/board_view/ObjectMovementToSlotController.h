// An object flying to a cell; made from the template path its factory is given. Its presentation arrives with its
// feature.
#pragma once
#include <string>

#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ObjectMovementToSlotController : public engine::Component {
 public:
  class Factory
      : public di::PlaceholderFactory<ObjectMovementToSlotController*, std::string, ObjectMovementToSlotData> {};

  void Inject(di::Injector& in) { in.Arg(_data); }

 private:
  ObjectMovementToSlotData _data{};
};

}  // namespace tilvane::board_view
