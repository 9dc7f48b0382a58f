// The board's shared orderings: entities by drawing order, slots by paper-plane score (best first).
// Three-way comparisons; an absent argument on either side compares as equal.
#pragma once
#include <cstdint>

namespace tilvane::board {

class Entity;
class Slot;

class EntityComparer {
 public:
  // Ascending visualSortingOrder: sorting a slot's tiles puts the topmost last.
  int Compare(const Entity* x, const Entity* y) const;
};

class SlotPaperPlanePointComparer {
 public:
  // Descending total of the slot's points and its stack's point.
  int Compare(const Slot* x, const Slot* y) const;
  static std::int64_t Total(const Slot& slot);
};

class SlotPaperPlanePointComparerBasedOnCarpet {
 public:
  // As SlotPaperPlanePointComparer, with the slot's carpet point added.
  int Compare(const Slot* x, const Slot* y) const;
};

// One shared, stateless instance of each comparer.
class EntityHelper {
 public:
  static const board::EntityComparer EntityComparer;
  static const board::SlotPaperPlanePointComparer SlotPaperPlanePointComparer;
  static const board::SlotPaperPlanePointComparerBasedOnCarpet SlotPaperPlanePointComparerBasedOnCarpet;
};

}  // namespace tilvane::board
