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

  // A chunk of matching stacks, in the order they joined it, which is the order the pattern search tries them.
  using Chunk = std::vector<ItemStack*>;

  std::vector<std::shared_ptr<Pattern>> CreatedMatches;
  // The chunks of fully free stacks, owned by match detection and valid until its next step. Recorded only in
  // a step whose board could make a pattern: a step without one may leave them out. Their stacks' matching
  // counts are zeroed once the patterns are made.
  std::vector<const Chunk*> Chunks;

  // Nothing to do in the many steps without a match.
  void Clear() override {
    if (!CreatedMatches.empty() || !Chunks.empty()) ClearFilled();
  }

 private:
  [[gnu::noinline]] void ClearFilled();
};

}  // namespace tilvane::board
