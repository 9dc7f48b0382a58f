#include "board/model/core/RandomSlotSelectionHandler.h"

#include "board/model/core/SlotContainer.h"
#include "platform/core/Random.h"

namespace tilvane::board {

void RandomSlotSelectionHandler::Inject(di::Injector& in) { in(_slotContainer); }

Slot* RandomSlotSelectionHandler::ChooseOne(const Validator& validator) {
  std::vector<Slot*> candidates = _slotContainer->GetCurrentRegionSlots();
  while (!candidates.empty()) {
    // The engine's shared generator, as every random choice of the game.
    const int index = core::Random::Range(0, static_cast<int>(candidates.size()));
    Slot* slot = candidates[static_cast<std::size_t>(index)];
    candidates.erase(candidates.begin() + index);
    if (validator && validator(slot)) return slot;
  }
  return nullptr;
}

std::vector<Slot*> RandomSlotSelectionHandler::ChooseMultiple(int count, const Validator& validator) {
  _originalMultiValidator = validator;
  std::vector<Slot*> chosen;
  for (int i = 0; i < count; ++i) {
    Slot* slot = ChooseOne([this](Slot* candidate) {
      return _chosenSlots.count(candidate) == 0 && _originalMultiValidator && _originalMultiValidator(candidate);
    });
    if (!slot) break;  // every valid slot is taken: asking again would only find none again
    _chosenSlots.insert(slot);
    chosen.push_back(slot);
  }
  _chosenSlots.clear();
  _originalMultiValidator = nullptr;
  return chosen;
}

}  // namespace tilvane::board
