/*
 * Works out moves from the JSON of a state answer alone, without the game's own matching rules.
 * The cells are first reduced to a map from position to colour, and a candidate swap is tried by
 * reading that map as if the two cells had traded places. A chosen pair is then turned into
 * pointer commands using the screen positions in the same JSON.
 */
#include "BoardScript.h"

#include <map>
#include <sstream>

namespace tilvane::testing {

using Json = nlohmann::json;

namespace {

// The bead colour of each cell that holds a single coloured piece.
std::map<Cell, std::string> Colours(const Json& board) {
  // Cells that are empty, hold several items or have the colour "None" are left out, so they are
  // never offered for a swap. The map orders cells by x and then y, which fixes the order in which
  // moves are found.
  std::map<Cell, std::string> colours;
  for (const Json& cell : board["cells"])
    if (cell.contains("items") && cell["items"].size() == 1 && cell["items"][0]["color"] != "None")
      colours[{cell["x"].get<int>(), cell["y"].get<int>()}] = cell["items"][0]["color"].get<std::string>();
  return colours;
}

bool MakesLine(const std::map<Cell, std::string>& colours, Cell a, Cell b) {
  auto colourAt = [&](Cell c) -> std::string {
    if (c == a) c = b;
    else if (c == b) c = a;
    auto it = colours.find(c);
    return it == colours.end() ? "" : it->second;
  };
  // Either bead may complete a line at its new place, so both ends are tested. Say red moves from
  // (3,3) to (3,2) and (4,2) and (5,2) are red: the run starts at 1, gains nothing to the left and
  // two to the right, and reaches 3.
  for (Cell c : {a, b}) {
    const std::string colour = colourAt(c);
    for (Cell step : {Cell{1, 0}, Cell{0, 1}}) {
      int run = 1;
      for (int s : {-1, 1})
        for (Cell p{c.first + s * step.first, c.second + s * step.second}; colourAt(p) == colour;
             p = {p.first + s * step.first, p.second + s * step.second})
          ++run;
      if (run >= 3) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::pair<Cell, Cell>> FindMove(const Json& board, bool makesLine, const std::string& avoid) {
  const auto colours = Colours(board);
  for (const auto& [cell, colour] : colours) {
    if (colour == avoid) continue;
    // Looking only right and up meets each neighbouring pair once.
    for (const Cell& next : {Cell{cell.first + 1, cell.second}, Cell{cell.first, cell.second + 1}}) {
      auto other = colours.find(next);
      if (other == colours.end() || other->second == colour || other->second == avoid) continue;
      if (MakesLine(colours, cell, next) == makesLine) return std::make_pair(cell, next);
    }
  }
  return std::nullopt;
}

std::vector<std::pair<Cell, Cell>> LineMoves(const Json& board) {
  const auto colours = Colours(board);
  std::vector<std::pair<Cell, Cell>> moves;
  for (const auto& [cell, colour] : colours)
    for (const Cell& next : {Cell{cell.first + 1, cell.second}, Cell{cell.first, cell.second + 1}}) {
      auto other = colours.find(next);
      if (other != colours.end() && other->second != colour && MakesLine(colours, cell, next))
        moves.emplace_back(cell, next);
    }
  return moves;
}

// Gives null when the board has no such cell.
Json CellAt(const Json& board, Cell c) {
  for (const Json& cell : board["cells"])
    if (cell["x"] == c.first && cell["y"] == c.second) return cell;
  return nullptr;
}

std::string DragScript(const Json& board, std::pair<Cell, Cell> move) {
  // Both cells must be on the board, since reading a screen position from a const null throws.
  const Json from = CellAt(board, move.first), to = CellAt(board, move.second);
  const double x0 = from["screenX"], y0 = from["screenY"], x1 = to["screenX"], y1 = to["screenY"];
  std::ostringstream script;
  script << Json{{"cmd", "pointer"}, {"phase", "down"}, {"x", x0}, {"y", y0}}.dump() << "\n"
         << R"({"cmd":"frames","n":1})" << "\n";
  // Four equal steps with a frame after each: from x 100 to 140 the pointer visits 110, 120, 130
  // and 140, so it is already on the target when released.
  for (int i = 1; i <= 4; ++i)
    script << Json{{"cmd", "pointer"}, {"phase", "move"}, {"x", x0 + (x1 - x0) * i / 4}, {"y", y0 + (y1 - y0) * i / 4}}
                  .dump()
           << "\n"
           << R"({"cmd":"frames","n":1})" << "\n";
  // No frame follows the release; the caller asks for the frames in which the board resolves.
  script << Json{{"cmd", "pointer"}, {"phase", "up"}, {"x", x1}, {"y", y1}}.dump() << "\n";
  return script.str();
}

}  // namespace tilvane::testing
