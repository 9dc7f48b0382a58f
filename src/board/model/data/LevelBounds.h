// The limits a level asset is held to as it is read. Every number the board turns into an allocation or a loop
// (the board's cells, the pieces a count makes, a piece's layers) has one, so that a broken or absurd level is
// refused with a message naming its file and field instead of asking for gigabytes or minutes.
#pragma once
#include <cstdint>

namespace tilvane::board {

struct LevelBounds {
  // Cells a side of the board may have. The shipped levels have at most 11; a full board of this size builds in
  // a few hundredths of a second (one of 300 x 300 took minutes).
  static constexpr std::int32_t MaxBoardSide = 32;
  // Moves, goal amounts, generator and surprise-box counts, repeats and weights.
  static constexpr std::int32_t MaxCount = 9999;
  // A piece's layer (ice of layer 3, a row as long as its layer).
  static constexpr std::int32_t MaxLayer = 99;
  // The size of a level file.
  static constexpr std::uintmax_t MaxFileBytes = 8u * 1024u * 1024u;
};

}  // namespace tilvane::board
