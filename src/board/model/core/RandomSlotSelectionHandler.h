// Picks random cells of the current region that pass a test, each cell tested at most once.
#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

#include "platform/di/Injector.h"

namespace tilvane::board {

class Slot;
class SlotContainer;

class RandomSlotSelectionHandler {
 public:
  using Validator = std::function<bool(Slot*)>;

  void Inject(di::Injector& in);

  // One passing cell, or none.
  Slot* ChooseOne(const Validator& validator);
  // Up to count distinct passing cells, in the order they were found.
  std::vector<Slot*> ChooseMultiple(int count, const Validator& validator);

 private:
  SlotContainer* _slotContainer = nullptr;
  std::unordered_set<Slot*> _chosenSlots;
  Validator _originalMultiValidator;
};

}  // namespace tilvane::board
