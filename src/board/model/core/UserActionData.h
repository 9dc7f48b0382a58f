// The player's requested and executed actions in this board step.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/model/core/IData.h"
#include "board/model/core/SwapRecords.h"

namespace tilvane::board {

class UserActionData final : public IData {
 public:
  UserActionData();

  // Written by the swap input command, read by the swap system.
  std::vector<std::shared_ptr<RequestedSwapData>> RequestedSwaps;
  // Swaps whose animation completed in this step.
  std::vector<std::shared_ptr<ExecutedSwapData>> ExecutedSwaps;
  // Executed swaps that produced a match or an activation: they count as moves.
  std::vector<std::shared_ptr<ExecutedSwapData>> SuccessfulSwaps;
  std::vector<std::shared_ptr<ItemStack>> RequestedTaps;
  // Taps that activated a piece.
  std::vector<std::shared_ptr<ItemStack>> SuccessfulTaps;

  // Moves made in this step, which the movement stop condition takes off the remaining moves.
  std::int32_t Moves() const { return _moves; }
  void SetMoves(std::int32_t moves) { _moves = moves; }

  bool IsAnyActionDoneByUser() const { return !SuccessfulSwaps.empty() || !SuccessfulTaps.empty(); }

  void Clear() override;

 private:
  std::int32_t _moves = 0;
};

}  // namespace tilvane::board
