// Playing a board from a script: finding a swap in the cells a state answer gives, and the pointer commands
// that drag one bead onto its neighbour.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tilvane::testing {

using Cell = std::pair<int, int>;

// The first swap of two different beads, one with its right or upper neighbour, that makes (or makes no) line; beads of the colour `avoid`
// are left where they are.
std::optional<std::pair<Cell, Cell>> FindMove(const nlohmann::json& board, bool makesLine, const std::string& avoid = "");

// Every swap of two different beads, one with its right or upper neighbour, that makes a line, in the order
// FindMove looks.
std::vector<std::pair<Cell, Cell>> LineMoves(const nlohmann::json& board);

nlohmann::json CellAt(const nlohmann::json& board, Cell c);

// Press on one cell, slide to the other over a few frames, release: one command a line.
std::string DragScript(const nlohmann::json& board, std::pair<Cell, Cell> move);

}  // namespace tilvane::testing
