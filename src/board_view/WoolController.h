// The view component of a wool ball: which way its tail points.
#pragma once
#include "board/model/data/Side.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class WoolController final : public engine::Component {
 public:
  void ShowTail(const board::Item&, board::Side side) { TailSide = side; }
  board::Side TailSide = board::Side::Null;
};

}  // namespace tilvane::board_view
