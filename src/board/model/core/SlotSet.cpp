/*
 * Orders cells by row, then column, then address, so two different cells never tie and a set keeps
 * both.
 */
#include "board/model/core/SlotSet.h"

#include <functional>

#include "board/model/entities/Slot.h"

namespace tilvane::board {

bool SlotOrder::operator()(const Slot* a, const Slot* b) const {
  if (!a || !b) return !a && b;
  if (a->Coord.y != b->Coord.y) return a->Coord.y < b->Coord.y;
  if (a->Coord.x != b->Coord.x) return a->Coord.x < b->Coord.x;
  return std::less<const Slot*>{}(a, b);
}

}  // namespace tilvane::board
