// The colours of a level's first board. The cells the level leaves empty are filled before the first step, so the
// player's first look is at a board that has come to rest: none of its runs of three or two-by-two squares is a
// match (so no goal counts down before the player moves) and at least one swap of two neighbouring pieces in the
// first region makes one. Colours are drawn from the caller's generator, each free cell avoiding the colours that
// would complete a match with the cells already known, and the whole fill is drawn again until the board also
// offers a move; after MaxAttempts draws the last one stands (the shuffle deals with a board without a move).
//
// A plain grid, no board entities: the caller (the slot factory) says what each cell holds and makes the pieces.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/Int2.h"
#include "platform/core/Random.h"

namespace tilvane::board {

class FirstBoardFill {
 public:
  static constexpr int NoColour = -1;
  static constexpr int MaxAttempts = 200;

  struct Cell {
    bool exists = false;
    bool free = false;         // to be filled here
    int colour = NoColour;     // an authored piece's matching colour; a free cell's drawn colour
    bool swappable = false;    // a player may swap what the cell holds (free cells always)
    bool firstRegion = false;  // the cell is in the region the level opens on
    bool explosive = false;    // an authored explosive, a move on its own
  };

  FirstBoardFill(std::int32_t width, std::int32_t height);

  Cell& At(Int2 coord) { return _cells[Index(coord.x, coord.y)]; }
  const Cell& At(Int2 coord) const { return _cells[Index(coord.x, coord.y)]; }

  // Draws the free cells' colours from `colours` (none: nothing is drawn). True when the board holds no match and
  // offers a move; false when the attempts ran out, with the last draw kept.
  bool Fill(const std::vector<int>& colours, core::RandomGenerator& random);

  bool HasMatch() const;
  // Tries each swap in place and puts the two colours back.
  bool HasMove();

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
  }
  // The cell's colour, NoColour off the board.
  int ColourAt(std::int32_t x, std::int32_t y) const;
  // A run of three or a square of the cell's colour passes through the cell.
  bool MatchesAt(std::int32_t x, std::int32_t y) const;
  void Draw(const std::vector<int>& colours, core::RandomGenerator& random);

  std::int32_t _width, _height;
  std::vector<Cell> _cells;
};

}  // namespace tilvane::board
