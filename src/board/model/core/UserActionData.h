// The player's requested and executed actions in this board step. Every write to it moves its write count
// on, which the systems that only read it sleep on.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/CountedList.h"
#include "board/model/core/IData.h"
#include "board/model/core/SwapRecords.h"

namespace tilvane::board {

class UserActionData final : public IData {
  // First: the lists count on it.
  RecordWrites _writes;

 public:
  UserActionData();

  // Written by the swap input command, read by the swap system.
  CountedList<std::shared_ptr<RequestedSwapData>> RequestedSwaps{_writes};
  // Swaps whose animation completed in this step.
  CountedList<std::shared_ptr<ExecutedSwapData>> ExecutedSwaps{_writes};
  // Executed swaps that produced a match or an activation: they count as moves.
  CountedList<std::shared_ptr<ExecutedSwapData>> SuccessfulSwaps{_writes};
  CountedList<std::shared_ptr<ItemStack>> RequestedTaps{_writes};
  // Taps that activated a piece.
  CountedList<std::shared_ptr<ItemStack>> SuccessfulTaps{_writes};

  // Moves made in this step, which the movement stop condition takes off the remaining moves.
  std::int32_t Moves() const { return _moves; }
  void SetMoves(std::int32_t moves) {
    ++_counter->count;
    _moves = moves;
  }

  bool IsAnyActionDoneByUser() const { return !SuccessfulSwaps.empty() || !SuccessfulTaps.empty(); }

  // Moves on with every write made to the record; clearing it at the end of a step does not.
  const std::uint64_t& Writes() const { return _counter->count; }
  // Counts the record's writes on another counter from now on, so that one count follows two records.
  void CountWritesOn(RecordWrites& writes);

  // Does nothing when nothing was written since the last clearing.
  void Clear() override {
    if (_counter->count != _clearedAt) ClearWritten();
  }

 private:
  [[gnu::noinline]] void ClearWritten();

  RecordWrites* _counter = &_writes;
  std::uint64_t _clearedAt = 0;
  std::int32_t _moves = 0;
};

}  // namespace tilvane::board
