// The matches found in this board step and the chunks of same-colour stacks they were cut from.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"

namespace tilvane::board {

class MatchData final : public IData {
 public:
  MatchData() { CreatedMatches.reserve(16); }

  std::vector<std::shared_ptr<Pattern>> CreatedMatches;
  // Each chunk is the set its stacks share as their current match chunk. Recorded only in a step whose
  // board could make a pattern: a step without one may leave them out.
  std::vector<std::shared_ptr<ItemStackSet>> Chunks;

  // Clears the matching data of every stack of every chunk, empties the chunks, then both lists.
  void Clear() override;

 private:
  std::vector<ItemStack*> _clearedStacks;
};

}  // namespace tilvane::board
