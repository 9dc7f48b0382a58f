// A set of board cells, as the records keep causes and covered cells. It is walked row by row from the
// bottom (then by address for cells of two boards at one coordinate), so that what a walk over it decides
// is the same in every run, wherever the cells were allocated.
#pragma once
#include <set>

namespace tilvane::board {

class Slot;

struct SlotOrder {
  // None comes first.
  bool operator()(const Slot* a, const Slot* b) const;
};

using SlotSet = std::set<Slot*, SlotOrder>;

}  // namespace tilvane::board
