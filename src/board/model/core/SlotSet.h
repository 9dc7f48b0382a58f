// A set of board cells, as the records keep causes and covered cells.
#pragma once
#include <unordered_set>

namespace tilvane::board {

class Slot;
using SlotSet = std::unordered_set<Slot*>;

}  // namespace tilvane::board
