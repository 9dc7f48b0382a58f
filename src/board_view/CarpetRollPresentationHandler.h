// Presents a carpet roll unrolling from its cell towards one side. The board never waits for it; without the roll's
// view nothing is shown.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CarpetRollPresentationHandler {
 public:
  virtual ~CarpetRollPresentationHandler() = default;
  // range: the roll's reach in cells, whatever cell it reached last.
  virtual void CreateRollInASide(engine::Vector3, engine::Vector3, board::Side, std::int32_t) {}
};

}  // namespace tilvane::board_view
