// Finds, once per frame, the runs of three or more matching pieces and the pattern each group makes. It
// only reads the board: it writes the frame's MatchData (the chunks of matching stacks and the patterns)
// and each stack's matching fields, and leaves the acting to later systems.
//
// A frame's detection: clear the region's matching data; from every region slot walk the runs to the Right
// and to the Top, counting for each stack how many matching stacks follow it on each side; join crossing
// runs (pairs too) into chunks, keeping a chunk only when every stack in it is fully free (a stack still
// falling takes part in runs, but its chunk waits until it has landed); give each chunk of three or more at
// most one pattern, whose key moves onto the player's swap when the swap touched it. Nothing survives to
// the next frame. After its first frames a detection allocates nothing: the visited sets and the chunk
// sets are reused.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SwapRecords.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

class BoardOperationsValidator;
class FrameBoosterData;
class MatchData;
class MatchPatternHandler;
class Pattern;
class UserActionData;

class MatchDetectionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  // The slots the runs of one direction have passed this frame: a stamp per board cell, so that clearing
  // is one increment.
  class VisitedSlots {
   public:
    void Clear(std::int32_t width, std::int32_t height);
    // False when the slot was already there.
    bool Add(const Slot& slot);

   private:
    std::vector<std::uint32_t> _stamps;
    std::int32_t _width = 0;
    std::uint32_t _stamp = 0;
  };

  void ClearItemStacksMatchingData();
  void FindChunks();
  void FindLinearChunk(Slot& slot, Side side, VisitedSlots& visitedSlots);
  static bool IsValidForMatching(const Slot& slot);
  static bool IsFreeForMatching(const ItemStack& itemStack);
  void SetStacksMatchingData(Slot& slot, std::int32_t count, Side side);
  static bool HasLockedItemStack(const ItemStackSet& chunk);
  void AddChunk(const std::shared_ptr<ItemStackSet>& chunk);
  void FindMatchPatterns();
  void FixPatternKeyNode(Pattern& pattern);
  static Slot* GetKeySlotFromSwaps(const std::vector<std::shared_ptr<ExecutedSwapData>>& swaps,
                                   const Pattern& pattern);
  // An empty chunk set that no stack points at any more.
  std::shared_ptr<ItemStackSet> NewChunk();

  MatchPatternHandler* _matchPatternHandler = nullptr;
  BoardOperationsValidator* _boardOperationsValidator = nullptr;
  VisitedSlots _verticalVisitedSlots;
  VisitedSlots _horizontalVisitedSlots;
  MatchData* _matchData = nullptr;
  UserActionData* _userActionData = nullptr;
  FrameBoosterData* _frameBoosterData = nullptr;
  // Every chunk set made so far; a set is handed out again once only the pool holds it.
  std::vector<std::shared_ptr<ItemStackSet>> _chunkPool;
  std::size_t _nextPooledChunk = 0;
};

}  // namespace tilvane::board
