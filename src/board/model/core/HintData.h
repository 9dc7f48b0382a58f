// The hint search's findings: possible moves, explosives that can be fired, and the search's state.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/data/Side.h"
#include "board/model/entities/Pattern.h"

namespace tilvane::board {

class ItemStack;
class Slot;

// Two neighbouring explosives that can be combined, and the direction in which each would be swapped.
struct CombinationExplosiveItemHint {
  std::shared_ptr<ItemStack> ItemStack1;
  std::shared_ptr<ItemStack> ItemStack2;
  Side Slot1HintDirection = Side::Null;
  Side Slot2HintDirection = Side::Null;
};

class HintData final : public IData {
 public:
  bool IsFindingPattern = false;
  bool IsFindingPatternFinished = false;
  // The search found no move: the shuffling system should shuffle.
  bool ShouldShuffleOnNoMoveAvailable = false;
  bool IsShuffling = false;
  std::vector<std::shared_ptr<Pattern>> HintPatterns;
  // Found moves that create an explosive, and those that only match.
  std::vector<std::shared_ptr<Pattern>> NonSimpleHintPatterns;
  std::vector<std::shared_ptr<Pattern>> SimpleHintPatterns;
  std::vector<Slot*> SingleExplosiveItemHints;
  std::vector<Slot*> RainbowExplosiveItemHints;
  std::vector<Slot*> NonRainbowExplosiveItemHints;
  std::vector<CombinationExplosiveItemHint> CombinationExplosiveItemHints;

  void Clear() override {
    IsFindingPattern = IsFindingPatternFinished = ShouldShuffleOnNoMoveAvailable = IsShuffling = false;
    HintPatterns.clear();
    NonSimpleHintPatterns.clear();
    SimpleHintPatterns.clear();
    SingleExplosiveItemHints.clear();
    RainbowExplosiveItemHints.clear();
    NonRainbowExplosiveItemHints.clear();
    CombinationExplosiveItemHints.clear();
  }
};

}  // namespace tilvane::board
