// An encouragement shown after a strong move. Its presentation arrives with its feature.
#pragma once
#include "board/model/core/EncourageType.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class EncouragementController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<EncouragementController*, board::EncourageType, engine::Vector3> {};

  void Inject(di::Injector& in) { in.Arg(_encourageType).Arg(_position); }

 private:
  board::EncourageType _encourageType = board::EncourageType::None;
  engine::Vector3 _position{};
};

}  // namespace tilvane::board_view
