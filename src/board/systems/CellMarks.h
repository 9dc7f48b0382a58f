// Per-cell marks, one bit a cell, and a walk over them that finds the next marked cell a word at a time: on a
// board where few cells are marked most of the walk is over clear words, and where most are, each marked cell
// costs a bit scan.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tilvane::board {

class CellMarks {
 public:
  // `cells` cells, all marked or all clear.
  void Assign(std::size_t cells, bool marked) {
    _size = cells;
    _words.assign((cells + 63) / 64, marked ? ~std::uint64_t{0} : 0);
    if (marked && cells % 64 != 0) _words.back() = (std::uint64_t{1} << (cells % 64)) - 1;
  }
  std::size_t Size() const { return _size; }
  void Mark(std::size_t cell) { _words[cell / 64] |= std::uint64_t{1} << (cell % 64); }
  void Unmark(std::size_t cell) { _words[cell / 64] &= ~(std::uint64_t{1} << (cell % 64)); }
  bool IsMarked(std::size_t cell) const { return (_words[cell / 64] >> (cell % 64)) & 1u; }
  // The marks as words of 64 cells, the first cell in the lowest bit; bits past the last cell must stay clear.
  std::uint64_t* Words() { return _words.data(); }
  std::size_t WordCount() const { return _words.size(); }

  // The first marked cell at or after `from`; Size() when there is none. Reads the marks as they are now, so a
  // walk that marks cells ahead of itself finds them.
  std::size_t Next(std::size_t from) const {
    if (from >= _size) return _size;
    std::size_t word = from / 64;
    std::uint64_t bits = _words[word] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
      if (++word == _words.size()) return _size;
      bits = _words[word];
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
  }

  // Visits every marked cell in order and clears its mark; a visit must not mark cells.
  template <class Visit>
  void TakeEach(Visit&& visit) {
    for (std::size_t word = 0; word < _words.size(); ++word) {
      std::uint64_t bits = _words[word];
      if (bits == 0) continue;
      _words[word] = 0;
      for (; bits != 0; bits &= bits - 1) visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }
  }

 private:
  // Bits past the last cell are never set.
  std::vector<std::uint64_t> _words;
  std::size_t _size = 0;
};

}  // namespace tilvane::board
