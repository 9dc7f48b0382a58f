/*
 * Plays a running game through its script by turning each state answer into the next command.
 * ChooseMove scores the swaps of one board, and the two play loops send swaps or taps, then call
 * Player::StateAfter to let frames pass and read the result. A choice rests on the last state
 * read, so the board needs time to settle between moves. Grids are indexed as grid[y][x] while a
 * Cell is (x, y), and a null state ends the loops.
 */
#include "LevelPlayer.h"

#include <set>

namespace tilvane::testing {
namespace {

bool IsBead(const Json& kind) {
  static const std::set<std::string> beads{"BlueBead", "GreenBead", "RedBead", "YellowBead", "PinkBead", "CyanBead"};
  // The string test comes first because get<std::string>() throws on a null cell.
  return kind.is_string() && beads.count(kind.get<std::string>()) > 0;
}

bool IsExplosive(const Json& kind) {
  static const std::set<std::string> explosives{"HorizontalRocket", "VerticalRocket", "Bomb", "PaperPlane", "Rainbow"};
  return kind.is_string() && explosives.count(kind.get<std::string>()) > 0;
}

// The cells a line covers on the grid.
std::set<Cell> Lines(const Json& grid) {
  // A set, because runs overlap: four equal beads from x = 0 give a run of four and then one of
  // three from x = 1, yet each cell must count once.
  std::set<Cell> matched;
  const int height = static_cast<int>(grid.size());
  for (int y = 0; y < height; ++y) {
    const int width = static_cast<int>(grid[y].size());
    for (int x = 0; x < width; ++x) {
      if (!IsBead(grid[y][x])) continue;
      for (const Cell& step : {Cell{1, 0}, Cell{0, 1}}) {
        std::vector<Cell> run{{x, y}};
        for (;;) {
          const int nx = run.back().first + step.first, ny = run.back().second + step.second;
          // The height is tested before grid[ny] is read, and each row is held to its own width,
          // so rows may differ in length.
          if (ny >= height || nx >= static_cast<int>(grid[ny].size()) || grid[ny][nx] != grid[y][x]) break;
          run.emplace_back(nx, ny);
        }
        if (run.size() >= 3) matched.insert(run.begin(), run.end());
      }
    }
  }
  return matched;
}

}  // namespace

std::optional<std::pair<Cell, Cell>> ChooseMove(const Json& board) {
  std::set<std::string> open;
  for (const Json& goal : board["goals"])
    if (goal["gathered"] < goal["total"]) open.insert(goal["goal"].get<std::string>());
  std::set<Cell> carpet;
  for (const Json& cell : board["cells"])
    for (const Json& tile : cell["tiles"])
      if (tile["type"] == "Carpet") carpet.insert({cell["x"].get<int>(), cell["y"].get<int>()});
  const Json& grid = board["grid"];
  std::optional<std::pair<Cell, Cell>> best;
  double bestScore = 0;
  for (int y = 0; y < static_cast<int>(grid.size()); ++y) {
    for (int x = 0; x < static_cast<int>(grid[y].size()); ++x) {
      // Stepping only towards higher x or y meets each neighbouring pair once and needs no test
      // for negative indices.
      for (const Cell& step : {Cell{1, 0}, Cell{0, 1}}) {
        const int nx = x + step.first, ny = y + step.second;
        if (ny >= static_cast<int>(grid.size()) || nx >= static_cast<int>(grid[ny].size())) continue;
        const Json& a = grid[y][x];
        const Json& b = grid[ny][nx];
        if (IsExplosive(a) || IsExplosive(b)) {
          if (!(IsBead(a) || IsExplosive(a)) || !(IsBead(b) || IsExplosive(b))) continue;
          const double score = (IsExplosive(a) && IsExplosive(b) ? 14 : 9) - 0.01 * y;
          if (!best || score > bestScore) {
            best = std::make_pair(Cell{x, y}, Cell{nx, ny});
            bestScore = score;
          }
          continue;
        }
        if (!IsBead(a) || !IsBead(b) || a == b) continue;
        Json swapped = grid;
        std::swap(swapped[y][x], swapped[ny][nx]);
        const std::set<Cell> line = Lines(swapped);
        if (line.empty()) continue;
        // Four beads of an open goal swapped at y = 2 score 4 - 0.02 + 4 * 2 = 11.98 before other
        // bonuses, ahead of a lone explosive there at 9 - 0.02 = 8.98.
        double score = static_cast<double>(line.size()) - 0.01 * y;
        bool onCarpet = false, offCarpet = false;
        for (const auto& [cx, cy] : line) {
          // Lines returns only bead cells, so this conversion never meets a null.
          const std::string kind = swapped[cy][cx];
          if (open.count(kind)) score += 2;
          (carpet.count({cx, cy}) ? onCarpet : offCarpet) = true;
          for (const Cell& n : {Cell{cx + 1, cy}, Cell{cx - 1, cy}, Cell{cx, cy + 1}, Cell{cx, cy - 1}}) {
            if (n.second < 0 || n.first < 0 || n.second >= static_cast<int>(grid.size()) ||
                n.first >= static_cast<int>(grid[n.second].size()))
              continue;
            const Json& next = grid[n.second][n.first];
            if (next.is_string() && !IsBead(next) && next != "" && open.count("Box")) score += 4;
          }
        }
        if (open.count("Carpet") && onCarpet && offCarpet) score += 6;
        if (!best || score > bestScore) {
          best = std::make_pair(Cell{x, y}, Cell{nx, ny});
          bestScore = score;
        }
      }
    }
  }
  return best;
}

Json Player::StateAfter(int frames) {
  Send({{"cmd", "frames"}, {"n", frames}});
  Send({{"cmd", "state"}});
  // Send has just counted the state command, so this is its own line number. An error carrying it
  // means no state will follow, and reading on would wait for an answer that is not coming; errors
  // of earlier commands are kept and passed over.
  const long stateLine = _lines;
  for (;;) {
    const std::string line = _game.ReadLine();
    if (line.empty()) return nullptr;
    Json answer = Json::parse(line);
    if (!answer.contains("error")) return answer;
    _errors.push_back(answer);
    if (answer.value("line", 0L) == stateLine) return nullptr;
  }
}
std::optional<std::string> ActivePathEndingIn(const Json& state, const std::string& end) {
  for (const Json& object : state["objects"]) {
    const std::string path = object["path"];
    // The length test must come first: the sizes are unsigned, and the subtraction would wrap for
    // a path shorter than `end`.
    if (object["active"] == true && path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0)
      return path;
  }
  return std::nullopt;
}

Json PlayTheLevelOut(Player& player, Json state) {
  // The null test guards the lookups after it. The loop also stops when ChooseMove finds nothing,
  // which leaves moves unspent.
  while (!state.is_null() && state["level"]["flowState"] == "Gameplay" && state["board"]["movesLeft"] > 0) {
    const auto move = ChooseMove(state["board"]);
    if (!move) break;
    player.Send({{"cmd", "swap"}, {"from", {move->first.first, move->first.second}},
                 {"to", {move->second.first, move->second.second}}});
    state = player.StateAfter(240);
  }
  // The moves left over are spent as explosives before the result is shown.
  for (int step = 0; step < 40 && !state.is_null() && state["level"]["flowState"] == "Gameplay"; ++step)
    state = player.StateAfter(60);
  return player.StateAfter(300);
}

// Each step is 15 frames, so the default of 200 steps allows 3000. When they run out the last
// state is returned as it is, so the caller must check that the task really ended.
Json PlayTheTaskScene(Player& player, int lastDone, int maxSteps) {
  Json state;
  for (int step = 0; step < maxSteps; ++step) {
    state = player.StateAfter(15);
    if (state.is_null()) return state;
    if (state["map"]["state"] != "Task" && state["map"]["tasks"]["lastDone"] == lastDone) return state;
    // A tutorial lifts the looks and the confirmation above its blocker: a look is tapped there first.
    for (const char* tap : {"DialogPanel(Clone)/Overlay", "ObjectVariationsPopup(Clone)/ConfirmButton",
                            "NameInputPopup(Clone)/Panel/ConfirmButton", "BlockOverlay/Icon", "BlockOverlay/ConfirmButton"})
      if (const auto path = ActivePathEndingIn(state, tap)) player.Click(*path);
  }
  return state;
}

// The quote after Overlay pins the end of the path, so a refused ConfirmButton still counts as a
// real error. An empty list gives true.
bool OnlyRefusedTaps(const std::vector<Json>& errors) {
  for (const Json& error : errors)
    if (error["error"].get<std::string>().find("Overlay\": not interactable") == std::string::npos) return false;
  return true;
}

}  // namespace tilvane::testing
