// The shape rules of possible moves: which pattern a piece of some colour would make if it were swapped into a
// slot from one of its sides. It reads the chain counts the hint search found around the slot instead of the
// matching counts that match detection writes on the stacks. The pattern's first piece is the one to move, its
// key slot is where that piece stands now, and its move direction is the way it moves. Kinds are tried best
// first (Rainbow and Bomb for groups of five or more, Rocket for four, then PaperPlane and Simple), each over
// every candidate before a lesser kind. Keeps no board state between calls; the patterns it hands out are
// reused once nobody holds them, so a warm search allocates none.
#pragma once
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/PatternType.h"
#include "board/model/data/Side.h"
#include "board/model/data/SideMap.h"
#include "board/model/entities/Pattern.h"

namespace tilvane::board {

class Slot;

// One candidate move into a slot: the colour that would arrive, the side it would come from, and how many
// pieces of that colour would line up beyond the slot on each side.
struct FakeSlotHintData {
  BeadColor FakeColor = BeadColor::None;
  Side SideToSwap = Side::Null;
  SideMap<std::int32_t> SideToChainCount;
  std::int32_t ChunkSize = 0;

  std::int32_t Count(Side side) const {
    std::int32_t n = 0;
    SideToChainCount.TryGetValue(side, n);
    return n;
  }
  bool operator==(const FakeSlotHintData&) const = default;
};

class HintPatternHandler {
 public:
  using SideMinimum = std::pair<Side, std::int32_t>;

  // The best pattern a move into the slot would make, or none.
  std::shared_ptr<Pattern> GetChunkHintPattern(Slot& mainSlot, std::span<const FakeSlotHintData> states);
  std::shared_ptr<Pattern> LookForPatternTypeInChunk(const FakeSlotHintData& state, Slot* slot,
                                                     PatternType patternType);

  std::shared_ptr<Pattern> LookForSimplePattern(const FakeSlotHintData& state, Slot& mainSlot, Side side);
  std::shared_ptr<Pattern> LookForRocketPattern(const FakeSlotHintData& state, Slot& mainSlot, Side side);
  std::shared_ptr<Pattern> LookForBombPattern(const FakeSlotHintData& state, Slot& mainSlot, Side side);
  std::shared_ptr<Pattern> LookForRainbowPattern(const FakeSlotHintData& state, Slot& mainSlot, Side side);
  // A 2x2 square of the moved piece, the next piece ahead, the one beside the slot and the far corner.
  std::shared_ptr<Pattern> LookForPaperPlanePattern(const FakeSlotHintData& state, Slot& mainSlot);

  static bool HasEnoughChainInAdjacents(const FakeSlotHintData& state, std::span<const SideMinimum> sideToMin);
  // Walks from the slot one neighbour per side and appends the stack found there; nothing when a step has no
  // neighbour or the slot reached holds no stack.
  static void AddItemStackFromSlotAdjacentToMainNodes(Pattern::ItemStackList& mainNodes, Slot& slot,
                                                      std::span<const Side> sides);
  // None when the key slot holds no stack or any piece has left the board.
  std::shared_ptr<Pattern> CreatePattern(PatternType patternType, Slot* keyNode,
                                         const Pattern::ItemStackList& mainNodes, Side hintMoveDirection);
  static bool TryAddPaperPlaneExtraSlot(Slot* tempSlot, Pattern::ItemStackList& mainNodes, BeadColor fakeColor);

 private:
  // The moving piece's slot for the candidate, and the piece list started with its stack.
  Slot* BeginNodes(const FakeSlotHintData& state, Slot& mainSlot);
  void Add(Slot& mainSlot, std::initializer_list<Side> sides);

  Pattern::ItemStackList _mainNodes;
  std::vector<std::shared_ptr<Pattern>> _patterns;
  std::size_t _nextSpare = 0;
};

}  // namespace tilvane::board
