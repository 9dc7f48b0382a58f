// The level's progress: the current region, the moves left, playing time and a few flags.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/core/Stopwatch.h"
#include "board/model/data/Event.h"
#include "board/model/data/Region.h"

namespace tilvane::board {

class Slot;

class LevelData final : public IData {
 public:
  // The board's initial items have been generated; set when the creation state ends.
  bool IsInitialGenerationDone = false;
  bool HasAnyMoveDone = false;
  // A booster action has completed in this level.
  bool HasUsedBooster = false;
  std::int32_t CurrentRegionIndex = 0;
  // The region being played; a region of the level asset, none for a level without regions.
  const Region* CurrentRegion = nullptr;
  Stopwatch LevelTimer;
  // Raised with the new value on every write of RemainingMoves, also when it did not change.
  Event<std::int32_t> OnRemainingMovesChanged;
  // Slots of other regions hidden while a region is shown.
  std::vector<Slot*> HiddenSlots;

  std::int32_t RemainingMoves() const { return _remainingMoves; }
  void SetRemainingMoves(std::int32_t value) {
    _remainingMoves = value;
    OnRemainingMovesChanged.Invoke(value);
  }

  void Clear() override {}

 private:
  std::int32_t _remainingMoves = 0;
};

}  // namespace tilvane::board
