// A walk over per-cell marks (one byte a cell, non-zero when marked) that passes eight unmarked cells at a
// time: on a board where few cells changed, most of the walk is over unmarked ones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tilvane::board {

// The first marked index at or after `from`; marks.size() when there is none.
inline std::size_t NextMarkedCell(const std::vector<std::uint8_t>& marks, std::size_t from) {
  const std::size_t count = marks.size();
  const std::uint8_t* const data = marks.data();
  while (from < count) {
    if (from % 8 == 0 && from + 8 <= count) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, data + from, sizeof eight);
      if (eight == 0) {
        from += 8;
        continue;
      }
    }
    if (data[from] != 0) return from;
    ++from;
  }
  return count;
}

}  // namespace tilvane::board
