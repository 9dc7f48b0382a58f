// Moves on a board's current region, read from its cells: which swap of two neighbouring beads makes a straight
// line of three or more, or makes none. Used by the whole-move tests and the board benchmark to pick a move the
// way a player would.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board::testing {

struct Move {
  Int2 from;
  Int2 to;
};

class BoardMoves {
 public:
  explicit BoardMoves(const SlotContainer& slots) : _slots(slots) {}

  // The matchable colour at c once the move is made; none off the board.
  BeadColor ColorAt(Int2 c, const Move& swapped) const {
    const Int2 from = c == swapped.from ? swapped.to : c == swapped.to ? swapped.from : c;
    if (!_slots.IsInRange(from.x, from.y)) return BeadColor::None;
    const Slot* slot = _slots[from];
    return slot ? slot->GetMatchableItemColor() : BeadColor::None;
  }
  // The cells of a straight line of three or more through c once the move is made, or none.
  std::vector<Int2> LineThrough(Int2 c, const Move& move) const {
    const BeadColor color = ColorAt(c, move);
    if (color == BeadColor::None) return {};
    for (Int2 step : {Int2{1, 0}, Int2{0, 1}}) {
      std::vector<Int2> line{c};
      for (Int2 p{c.x - step.x, c.y - step.y}; ColorAt(p, move) == color; p = {p.x - step.x, p.y - step.y})
        line.push_back(p);
      for (Int2 p{c.x + step.x, c.y + step.y}; ColorAt(p, move) == color; p = {p.x + step.x, p.y + step.y})
        line.push_back(p);
      if (line.size() >= 3) return line;
    }
    return {};
  }
  // The first rightward or upward swap of two beads of different colours that makes (or, wanting none, makes
  // no) line. The board's colours are read once, so a search costs a read of each cell and no allocation per
  // swap tried.
  std::optional<Move> Find(bool makesLine) const {
    const Colors colors(_slots);
    for (Slot* slot : _slots.GetCurrentRegionSlots()) {
      for (Int2 step : {Int2{1, 0}, Int2{0, 1}}) {
        const Move move{slot->Coord, {slot->Coord.x + step.x, slot->Coord.y + step.y}};
        const BeadColor a = colors.At(move.from, {}), b = colors.At(move.to, {});
        if (a == BeadColor::None || b == BeadColor::None || a == b) continue;
        if (colors.MakesLine(move.from, move) || colors.MakesLine(move.to, move)) {
          if (makesLine) return move;
        } else if (!makesLine) {
          return move;
        }
      }
    }
    return std::nullopt;
  }

 private:
  // The matchable colour of every cell of the grid, as ColorAt reads it.
  class Colors {
   public:
    explicit Colors(const SlotContainer& slots) : _width(slots.width), _height(slots.height) {
      _colors.reserve(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
      for (std::int32_t y = 0; y < _height; ++y)
        for (std::int32_t x = 0; x < _width; ++x) {
          const Slot* slot = slots(x, y);
          _colors.push_back(slot ? slot->GetMatchableItemColor() : BeadColor::None);
        }
    }
    BeadColor At(Int2 c, const Move& swapped) const {
      const Int2 from = c == swapped.from ? swapped.to : c == swapped.to ? swapped.from : c;
      if (from.x < 0 || from.y < 0 || from.x >= _width || from.y >= _height) return BeadColor::None;
      return _colors[static_cast<std::size_t>(from.y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(from.x)];
    }
    // Whether LineThrough(c, move) finds a line.
    bool MakesLine(Int2 c, const Move& move) const {
      const BeadColor color = At(c, move);
      if (color == BeadColor::None) return false;
      for (Int2 step : {Int2{1, 0}, Int2{0, 1}}) {
        int length = 1;
        for (Int2 p{c.x - step.x, c.y - step.y}; At(p, move) == color; p = {p.x - step.x, p.y - step.y}) ++length;
        for (Int2 p{c.x + step.x, c.y + step.y}; At(p, move) == color; p = {p.x + step.x, p.y + step.y}) ++length;
        if (length >= 3) return true;
      }
      return false;
    }

   private:
    std::int32_t _width;
    std::int32_t _height;
    std::vector<BeadColor> _colors;
  };

  const SlotContainer& _slots;
};

}  // namespace tilvane::board::testing
