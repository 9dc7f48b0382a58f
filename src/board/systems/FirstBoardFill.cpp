/*
 * Fills the free cells of a colour grid at random until the board holds no match and offers a
 * move. Fill repeats Draw, which colours the cells one by one, and judges each result with
 * HasMatch and HasMove. All of them rest on MatchesAt, which reads the shared grid, so a colour to
 * be tested is first written into its cell.
 */
#include "board/systems/FirstBoardFill.h"

#include <algorithm>
#include <utility>

namespace tilvane::board {

// Negative sizes become 0. The cell count uses the clamped members, so _width and _height must
// stay declared before _cells.
FirstBoardFill::FirstBoardFill(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

int FirstBoardFill::ColourAt(std::int32_t x, std::int32_t y) const {
  // Neighbour probes may run off the board, so the bounds are checked here and not by the callers.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return NoColour;
  const Cell& cell = _cells[Index(x, y)];
  return cell.exists ? cell.colour : NoColour;
}

bool FirstBoardFill::MatchesAt(std::int32_t x, std::int32_t y) const {
  const int colour = ColourAt(x, y);
  if (colour == NoColour) return false;
  auto same = [&](std::int32_t dx, std::int32_t dy) { return ColourAt(x + dx, y + dy) == colour; };
  // The three runs of three through the cell in each direction.
  for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
    if (same(-2 * dx, -2 * dy) && same(-dx, -dy)) return true;
    if (same(-dx, -dy) && same(dx, dy)) return true;
    if (same(dx, dy) && same(2 * dx, 2 * dy)) return true;
  }
  // The four squares the cell is a corner of.
  for (const auto& [dx, dy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{-1, -1}})
    if (same(dx, 0) && same(0, dy) && same(dx, dy)) return true;
  return false;
}

bool FirstBoardFill::HasMatch() const {
  for (std::int32_t y = 0; y < _height; ++y)
    for (std::int32_t x = 0; x < _width; ++x)
      if (MatchesAt(x, y)) return true;
  return false;
}

bool FirstBoardFill::HasMove() {
  // Only the two cells a swap touches can start a match.
  std::vector<Cell>& cells = _cells;
  for (std::int32_t y = 0; y < _height; ++y) {
    for (std::int32_t x = 0; x < _width; ++x) {
      Cell& a = cells[Index(x, y)];
      if (!a.exists || !a.swappable || !a.firstRegion) continue;
      // An explosive needs no matching swap, so one reachable piece settles the question.
      if (a.explosive) return true;
      // Looking only right and up meets each neighbouring pair once.
      for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (x + dx >= _width || y + dy >= _height) continue;
        Cell& b = cells[Index(x + dx, y + dy)];
        if (!b.exists || !b.swappable || !b.firstRegion || a.colour == b.colour) continue;
        std::swap(a.colour, b.colour);
        const bool matches = MatchesAt(x, y) || MatchesAt(x + dx, y + dy);
        std::swap(a.colour, b.colour);
        if (matches) return true;
      }
    }
  }
  return false;
}

void FirstBoardFill::Draw(const std::vector<int>& colours, core::RandomGenerator& random) {
  // Colours of the previous attempt are cleared first; left in place, they would restrict the new
  // draw through cells not yet reached.
  for (Cell& cell : _cells)
    if (cell.exists && cell.free) cell.colour = NoColour;
  std::vector<int> allowed;
  allowed.reserve(colours.size());
  for (std::int32_t y = 0; y < _height; ++y) {
    for (std::int32_t x = 0; x < _width; ++x) {
      Cell& cell = _cells[Index(x, y)];
      if (!cell.exists || !cell.free) continue;
      allowed.clear();
      for (int colour : colours) {
        cell.colour = colour;
        // With two cells of colour 2 directly to the left, 2 is left out and the draw is made from
        // the other colours that pass.
        if (!MatchesAt(x, y)) allowed.push_back(colour);
      }
      // Boxed in by every colour: any will do, and this draw is refused as a whole.
      const std::vector<int>& from = allowed.empty() ? colours : allowed;
      cell.colour = from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
    }
  }
}

bool FirstBoardFill::Fill(const std::vector<int>& colours, core::RandomGenerator& random) {
  // Without colours there is nothing to draw from, so the board is judged as it stands.
  if (colours.empty()) return !HasMatch() && HasMove();
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    Draw(colours, random);
    if (!HasMatch() && HasMove()) return true;
  }
  return false;
}

}  // namespace tilvane::board
