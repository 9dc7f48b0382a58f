// A cotton candy cone covering cells towards one side. Its presentation arrives with its feature.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CottonCandyConeInASideController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<CottonCandyConeInASideController*, engine::Vector3, engine::Vector3,
                                                board::Side, std::int32_t> {};

  void Inject(di::Injector& in) { in.Arg(_start).Arg(_end).Arg(_side).Arg(_length); }

 private:
  engine::Vector3 _start{};
  engine::Vector3 _end{};
  board::Side _side = board::Side::Null;
  std::int32_t _length = 0;
};

}  // namespace tilvane::board_view
