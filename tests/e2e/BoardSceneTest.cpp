// The board-only scene through the game binary: a script reads the cells, drags a bead with the pointer, and
// reads the settled board back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "BoardScript.h"
#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;

// One string for each cell, in the order the state lists them, with "[]" for a cell that has no
// items. The strings carry no coordinates, so comparing two lists relies on both boards listing
// their cells in the same order.
std::vector<std::string> Beads(const Json& board) {
  std::vector<std::string> beads;
  for (const Json& cell : board["cells"]) beads.push_back(cell.value("items", Json::array()).dump());
  return beads;
}

std::size_t FilledCells(const Json& board) {
  std::size_t filled = 0;
  for (const Json& cell : board["cells"]) filled += cell.contains("items") ? 1 : 0;
  return filled;
}

void ExpectSettled(const Json& board) {
  for (const Json& cell : board["cells"]) {
    EXPECT_EQ(cell["lock"], "NotLocked") << cell;
    // A cell without items need not carry the two fields below, and indexing a const object by a
    // missing key is undefined in nlohmann::json.
    if (!cell.contains("items")) continue;
    EXPECT_EQ(cell["gravity"], "Resting") << cell;
    EXPECT_EQ(cell["itemLock"], "NotLocked") << cell;
  }
}

// Runs the frames, then reads the board from the state answer.
Json BoardOf(GameSession& session, int frames) {
  session.Send(Json{{"cmd", "frames"}, {"n", frames}}.dump());
  session.Send(R"({"cmd":"state"})");
  const std::string line = session.ReadLine();
  // An empty line means no answer came; the null returned here is what the tests check with
  // is_null() before they index the board.
  if (line.empty()) return nullptr;
  return Json::parse(line)["board"];
}

// The drag is worked out from the given board's screen positions, so pass a board read from the
// same session. Each command goes out on its own, without its newline.
void SendDrag(GameSession& session, const Json& board, std::pair<Cell, Cell> move) {
  std::istringstream script(DragScript(board, move));
  for (std::string line; std::getline(script, line);) session.Send(line);
}

constexpr const char* kSeed = "20260";

// One game on the board alone, on a fixed seed, asked for its board between the script's steps.
class BoardSceneTest : public ::testing::Test {
 protected:
  explicit BoardSceneTest(std::vector<std::string> extra = {}) : game(Args(extra)) {}

  std::vector<std::string> Args(std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--data-dir", data.Path().string(), "--board", "--script", "-",
                                  "--seed", kSeed};
    // Extra options go after the common ones, so a derived fixture can add to the command line but
    // not reorder it.
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  Json BoardAfter(int frames) { return BoardOf(game, frames); }
  void Drag(const Json& board, std::pair<Cell, Cell> move) { SendDrag(game, board, move); }

  // Must stay declared before the game: Args reads this directory's path while the game member is
  // being constructed. It is also destroyed after the game.
  TempDir data;
  GameSession game;
};

TEST_F(BoardSceneTest, ADragIntoALineOfThreeClearsItAndTheBoardSettlesRefilled) {
  const Json before = BoardAfter(240);
  // 81 is the full 9 by 9 board.
  ASSERT_EQ(before["cells"].size(), 81u);
  ExpectSettled(before);
  const auto move = FindMove(before, true);
  ASSERT_TRUE(move) << "the opening board offers no line of three";
  Drag(before, *move);
  // The frames cover the swap, the clearing and the refill; ExpectSettled then fails if anything
  // is still locked or not at rest.
  const Json after = BoardAfter(600);
  ASSERT_FALSE(after.is_null());
  ExpectSettled(after);
  EXPECT_NE(Beads(after), Beads(before)) << "the line was cleared and the columns refilled";
  // Complements the inequality above: a board that merely lost its beads would differ too, but
  // would have fewer filled cells.
  EXPECT_GE(FilledCells(after), FilledCells(before));
  game.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(game.Finish().exitCode, 0);
}

TEST_F(BoardSceneTest, ADragMakingNoLineIsSwappedBack) {
  const Json before = BoardAfter(240);
  const auto move = FindMove(before, false);
  ASSERT_TRUE(move);
  Drag(before, *move);
  const Json after = BoardAfter(600);
  ASSERT_FALSE(after.is_null());
  ExpectSettled(after);
  EXPECT_EQ(Beads(after), Beads(before));
  game.Send(R"({"cmd":"quit"})");
  EXPECT_EQ(game.Finish().exitCode, 0);
}

TEST_F(BoardSceneTest, TheSameSeedDealsTheSameBoardAndTheSameRefill) {
  TempDir twinData;
  // The twin gets a data directory of its own, so the two games share the seed and the options but
  // no files.
  GameSession twin({"--headless", "--data-dir", twinData.Path().string(), "--board", "--script", "-", "--seed", kSeed});
  const Json before = BoardAfter(240), twinBefore = BoardOf(twin, 240);
  ASSERT_FALSE(before.is_null());
  ASSERT_FALSE(twinBefore.is_null());
  EXPECT_EQ(Beads(twinBefore), Beads(before));
  const auto move = FindMove(before, true);
  ASSERT_TRUE(move);
  Drag(before, *move);
  // The move is searched for once and sent to both games, which is valid because their opening
  // boards were just found equal. The screen positions still come from the twin's own board.
  SendDrag(twin, twinBefore, *move);
  const Json after = BoardAfter(600), twinAfter = BoardOf(twin, 600);
  ASSERT_FALSE(after.is_null());
  // Without a change here, the comparison of the two refills would only repeat the comparison of
  // the opening boards.
  EXPECT_NE(Beads(after), Beads(before));
  EXPECT_EQ(Beads(twinAfter), Beads(after)) << "the columns refill alike on one seed";
  for (GameSession* session : {&game, &twin}) {
    session->Send(R"({"cmd":"quit"})");
    EXPECT_EQ(session->Finish().exitCode, 0);
  }
}

class BoardScreenshotTest : public BoardSceneTest {
 protected:
  // The path cannot lie in the fixture's data directory, because this argument is evaluated before
  // the base class and its members exist. For the same reason Name is static.
  BoardScreenshotTest() : BoardSceneTest({"--screenshot", (std::filesystem::temp_directory_path() / Name()).string()}) {}
  // The process id keeps test processes running side by side from writing the same file, and stays
  // constant within one process, so the test body arrives at the same path.
  static std::string Name() { return "tilvane-board-" + std::to_string(::getpid()) + ".png"; }
};

TEST_F(BoardScreenshotTest, TheSettledBoardIsWrittenOffscreen) {
  ASSERT_FALSE(BoardAfter(240).is_null());
  game.Send(R"({"cmd":"quit"})");
  // The file is looked for only after the game has exited, when it can no longer be halfway
  // through writing it.
  ASSERT_EQ(game.Finish().exitCode, 0);
  const std::filesystem::path shot = std::filesystem::temp_directory_path() / Name();
  ASSERT_TRUE(std::filesystem::exists(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 0u);
  // The shot lies outside any TempDir, so nothing else removes it.
  std::filesystem::remove(shot);
}

TEST(BoardSceneOptionTest, AMissingOrBadLevelIsABadUsageNamingThePath) {
  TempDir data;
  for (const std::string level : {"CoreGame\\Levels\\Default\\NoSuchLevel", "config\\board\\GeneralConfig"}) {
    // The error must repeat the level exactly as it was typed, backslashes included, next to the
    // usage text.
    auto result = RunGame({"--headless", "--data-dir", data.Path().string(), "--board", level, "--frames", "1"});
    EXPECT_EQ(result.exitCode, 2) << level;
    EXPECT_NE(result.err.find(level), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Usage:"), std::string::npos) << result.err;
  }
}

}  // namespace
}  // namespace tilvane::testing
