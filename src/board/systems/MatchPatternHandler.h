// The shape rules of matches: which pattern a chunk of matching stacks makes, if any. A chunk is searched by
// its size (five or more: Rainbow, then Bomb; four or more: Rocket, then PaperPlane; three or more: Simple),
// stack by stack in the order the stacks joined it and, for every kind but the paper plane, side by side in
// the order Top, Right, Left, Bottom; the first shape found wins. The shapes themselves are rows of one
// table (see the source), read from the stacks' matching counts that match detection wrote this frame.
// One instance per level; between calls it keeps only its patterns for reuse.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "board/model/data/PatternType.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Pattern.h"

namespace tilvane::board {

class Slot;

class MatchPatternHandler {
 public:
  // A side of the matching counts and the least count it must hold.
  using SideMinimum = std::pair<Side, std::int32_t>;
  struct Shape;

  void Initialize() {}

  // The chunk's pattern, or none (always none for two stacks or fewer).
  std::shared_ptr<Pattern> GetChunkMatchPattern(std::span<ItemStack* const> chunk) {
    return GetChunkMatchPattern(chunk, std::numeric_limits<std::int32_t>::max(), true);
  }
  // The same, for a chunk none of whose stacks holds more than `longestRun` in the counts of two opposite sides
  // together, and that holds no two-by-two square of stacks joined on three sides unless `maySquare`: a kind
  // whose every shape asks for more is not looked for.
  std::shared_ptr<Pattern> GetChunkMatchPattern(std::span<ItemStack* const> chunk, std::int32_t longestRun,
                                                bool maySquare);
  std::shared_ptr<Pattern> LookForPatternTypeInChunk(std::span<ItemStack* const> chunk, PatternType patternType);
  // None for a missing stack or one off the board.
  std::shared_ptr<Pattern> LookForPatternTypeInItemStackMatchingAdjacents(ItemStack* itemStack,
                                                                          PatternType patternType);

  // The shape tests at one stack and side; `slot` is the stack's slot.
  std::shared_ptr<Pattern> LookForSimplePattern(ItemStack& itemStack, Slot& slot, Side side);
  std::shared_ptr<Pattern> LookForRocketPattern(ItemStack& itemStack, Slot& slot, Side side);
  std::shared_ptr<Pattern> LookForBombPattern(ItemStack& itemStack, Slot& slot, Side side);
  std::shared_ptr<Pattern> LookForRainbowPattern(ItemStack& itemStack, Slot& slot, Side side);
  // A 2x2 square with the stack at its bottom left.
  std::shared_ptr<Pattern> LookForPaperPlanePattern(ItemStack& itemStack, Slot& slot);

  // Every pair's side holds at least its minimum in the stack's matching counts.
  static bool HasEnoughMatchingInAdjacents(const ItemStack& itemStack, std::span<const SideMinimum> sideToMin);
  // Walks from the slot one neighbour per side and appends the stack found there; nothing when a step has
  // no neighbour or the slot reached holds no stack. No duplicate test.
  static void AddItemStackFromSlotAdjacentToMainNodes(Pattern::ItemStackList& mainNodes, Slot& slot,
                                                      std::span<const Side> sides);
  // None when the key slot holds no stack; the colour is the key stack's first coloured piece's. A pattern
  // that nobody holds any more (with a piece list that no copy shares) is handed out again.
  std::shared_ptr<Pattern> CreatePattern(PatternType patternType, Slot* keyNode,
                                         const Pattern::ItemStackList& mainNodes);
  // Lets go of the pieces of every pattern nobody holds any more; match detection calls it once per frame.
  void RecyclePatterns() {
    if (!_handedOut.empty()) RecycleHandedOut();
  }

 private:
  std::shared_ptr<Pattern> LookForShapes(PatternType kind, ItemStack& itemStack, Slot& slot, Side side);
  std::shared_ptr<Pattern> TryShape(const Shape& shape, ItemStack& itemStack, Slot& slot, Side side);
  void AddMatchingNeighbours(std::size_t piecesToWalk);
  void RecycleHandedOut();

  static bool IsUnused(const std::shared_ptr<Pattern>& pattern) {
    return pattern.use_count() == 1 && pattern->itemStacks.use_count() == 1;
  }

  // The pieces of the shape being tried, reused from try to try.
  Pattern::ItemStackList _mainNodes;
  // Every pattern made so far, so that a frame with matches allocates none once warm; and those handed out
  // since they were last let go of, by their place in _patterns, in order.
  std::vector<std::shared_ptr<Pattern>> _patterns;
  std::vector<std::size_t> _handedOut;
};

}  // namespace tilvane::board
