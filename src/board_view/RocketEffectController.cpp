#include "board_view/RocketEffectController.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "board/model/entities/Slot.h"

namespace tilvane::board_view {

float RocketEffectController::DirectionAngle(board::Side direction) {
  switch (direction) {
    case board::Side::Right:
      return 0.0f;
    case board::Side::Top:
      return 90.0f;
    case board::Side::Left:
      return 180.0f;
    case board::Side::Bottom:
      return 270.0f;
    default:
      throw std::out_of_range("direction: a rocket flies along a straight side, not side " +
                              std::to_string(static_cast<int>(direction)));
  }
}

engine::Vector2 RocketEffectController::DirectionVector(board::Side direction) {
  switch (direction) {
    case board::Side::Right:
      return {1.0f, 0.0f};
    case board::Side::Top:
      return {0.0f, 1.0f};
    case board::Side::Left:
      return {-1.0f, 0.0f};
    case board::Side::Bottom:
      return {0.0f, -1.0f};
    default:
      throw std::out_of_range("direction: a rocket flies along a straight side, not side " +
                              std::to_string(static_cast<int>(direction)));
  }
}

int RocketEffectController::CellsTravelled(const RocketEffectData& data) {
  if (!data.OriginSlot || !data.LastSlot || data.OriginSlot == data.LastSlot) return 0;
  const board::Int2 from = data.OriginSlot->Coord;
  const board::Int2 to = data.LastSlot->Coord;
  return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

}  // namespace tilvane::board_view
