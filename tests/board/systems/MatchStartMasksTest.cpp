/*
 * Checks the bit masks that tell where matches can start against plain loops that ask one cell
 * after another. The free functions are the reference: a rule for joining two keys, a
 * bounds-checked lookup, and the pattern and spread questions built on them. The random tests
 * write the same keys to the masks and to a plain vector, then compare the two cell by cell. The
 * join masks describe the keys at the moment they are taken, so they are read after the last key
 * is set and before a spread or growth uses them.
 */
#include "board/systems/MatchStartMasks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tilvane::board {
namespace {

using Key = MatchStartMasks::Key;

// NotMatching is tested first, so not even a Composite joins it. A Composite joins anything else,
// NeverMatching included, so joining is not transitive: red joins a Composite and the Composite
// joins blue, yet red does not join blue.
bool Joins(std::uint8_t a, std::uint8_t b) {
  if (a == MatchStartMasks::NotMatching || b == MatchStartMasks::NotMatching) return false;
  if (a == MatchStartMasks::Composite || b == MatchStartMasks::Composite) return true;
  return a == b && a >= MatchStartMasks::FirstColour;
}

// Neighbours off the board read as NotMatching and so join nothing. Without the x check, x ==
// width would read the first cell of the next row: on a 5-wide board, x 5 and y 0 give index 5,
// which is cell (0, 1).
std::uint8_t KeyAt(const std::vector<std::uint8_t>& keys, std::uint32_t width, std::uint32_t height, std::uint32_t x,
                   std::uint32_t y) {
  return x < width && y < height ? keys[y * width + x] : std::uint8_t{MatchStartMasks::NotMatching};
}

// Three sides of the square above and right of the cell join.
bool StartsSquare(const std::vector<std::uint8_t>& keys, std::uint32_t width, std::uint32_t height, std::uint32_t x,
                  std::uint32_t y) {
  auto key = [&](std::uint32_t atX, std::uint32_t atY) { return KeyAt(keys, width, height, atX, atY); };
  // Three of the four sides already touch all four cells. If one cell is empty, its two sides fail
  // and at most two remain, so the square does not start.
  return int{Joins(key(x, y), key(x + 1, y))} + int{Joins(key(x, y), key(x, y + 1))} +
             int{Joins(key(x, y + 1), key(x + 1, y + 1))} + int{Joins(key(x + 1, y), key(x + 1, y + 1))} >=
         3;
}

// The question asked of one cell, with the neighbours looked up on the board.
bool StartsPattern(const std::vector<std::uint8_t>& keys, std::uint32_t width, std::uint32_t height, std::uint32_t x,
                   std::uint32_t y) {
  auto key = [&](std::uint32_t atX, std::uint32_t atY) { return KeyAt(keys, width, height, atX, atY); };
  const bool right = Joins(key(x, y), key(x + 1, y));
  const bool top = Joins(key(x, y), key(x, y + 1));
  // Two joins in a line make three cells, and only neighbouring pairs are compared, so red,
  // Composite, blue counts. A run is found from its left or bottom end, so nothing has to look
  // left or down.
  if (right && Joins(key(x + 1, y), key(x + 2, y))) return true;
  if (top && Joins(key(x, y + 1), key(x, y + 2))) return true;
  return StartsSquare(keys, width, height, x, y);
}

bool SomeCellStartsPattern(const std::vector<std::uint8_t>& keys, std::uint32_t width, std::uint32_t height) {
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x)
      if (StartsPattern(keys, width, height, x, y)) return true;
  return false;
}

TEST(MatchStartMasksTest, TheMasksAnswerAsEveryCellAskedInTurnOnRandomBoardsAsTheyChange) {
  // Boards whose rows end on and across word edges, keys of every kind, and sparse boards where the answer is
  // often no; each board changes cell by cell, as the first pass moves keys between masks.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> sizes = {{1, 5}, {5, 1}, {3, 3}, {7, 8}, {8, 8},
                                                                      {9, 9}, {10, 11}, {63, 1}, {64, 2}, {21, 22}};
  std::mt19937 random(7);
  int yes = 0, no = 0;
  for (const auto& [width, height] : sizes) {
    for (int board = 0; board < 40; ++board) {
      MatchStartMasks masks;
      ASSERT_TRUE(masks.Plan(width, height)) << width << "x" << height;
      std::vector<std::uint8_t> keys(width * height, MatchStartMasks::NotMatching);
      // Few colours and many empty cells on some boards, many colours on others.
      const int colours = 1 + board % 6;
      const int emptyOneIn = 2 + board % 3;
      auto draw = [&] {
        const int roll = std::uniform_int_distribution<int>(0, 19)(random);
        // With emptyOneIn 2, ten of the twenty rolls leave the cell empty; with 4, five do. The
        // returns must all be std::uint8_t, because the lambda deduces a single type and the sum
        // below would be wider.
        if (roll % emptyOneIn == 0) return std::uint8_t{MatchStartMasks::NotMatching};
        if (roll == 1) return std::uint8_t{MatchStartMasks::NeverMatching};
        if (roll == 3) return std::uint8_t{MatchStartMasks::Composite};
        return static_cast<std::uint8_t>(MatchStartMasks::FirstColour +
                                         std::uniform_int_distribution<int>(0, colours - 1)(random));
      };
      for (int change = 0; change < 60; ++change) {
        const auto cell = std::uniform_int_distribution<std::uint32_t>(0, width * height - 1)(random);
        const std::uint8_t key = draw();
        // The same cell can be drawn again, so Set has to replace the earlier key, also when the
        // new one is NotMatching.
        masks.Set(cell, key);
        keys[cell] = key;
        const bool expected = SomeCellStartsPattern(keys, width, height);
        ASSERT_EQ(masks.AnyCellStartsPattern(), expected) << width << "x" << height << ", board " << board
                                                          << ", change " << change;
        // Each cell's joins and start, the changed cell's neighbours' among them.
        std::vector<std::uint64_t> right(masks.Words()), top(masks.Words()), starts(masks.Words());
        masks.Joins(right.data(), top.data());
        // The returned flag speaks of squares alone: a board whose only pattern is three in a row
        // marks a start but must return false here.
        const bool square = masks.Starts(starts.data());
        bool expectedSquare = false;
        auto marks = [&masks, width](const std::vector<std::uint64_t>& mask, std::uint32_t x, std::uint32_t y) {
          // The masks decide where a cell's bit lies, so the index goes through BitOf. Bit 70, for
          // example, is bit 6 of word 1, as 70 >> 6 is 1 and 70 & 63 is 6.
          const std::uint32_t bit = masks.BitOf(y * width + x);
          return ((mask[bit >> 6] >> (bit & 63)) & 1) != 0;
        };
        for (std::uint32_t y = 0; y < height; ++y)
          for (std::uint32_t x = 0; x < width; ++x) {
            // In the last column the neighbour is off the board, so the bit must be clear even
            // where the next row's first cell has a joining key.
            ASSERT_EQ(marks(right, x, y), Joins(KeyAt(keys, width, height, x, y), KeyAt(keys, width, height, x + 1, y)))
                << x << "," << y;
            ASSERT_EQ(marks(top, x, y), Joins(KeyAt(keys, width, height, x, y), KeyAt(keys, width, height, x, y + 1)))
                << x << "," << y;
            ASSERT_EQ(marks(starts, x, y), StartsPattern(keys, width, height, x, y)) << x << "," << y;
            expectedSquare = expectedSquare || StartsSquare(keys, width, height, x, y);
          }
        ASSERT_EQ(square, expectedSquare);
        (expected ? yes : no) += 1;
      }
      masks.Clear();
      EXPECT_FALSE(masks.AnyCellStartsPattern());
    }
  }
  // Ten sizes, 40 boards each and 60 changes make 24,000 answers. The floors make sure that both
  // outcomes were exercised, since boards that nearly always matched would prove little.
  EXPECT_GT(yes, 2000);
  EXPECT_GT(no, 2000);
}

// The cells joined to the seeds or to the region cells beside them, walked cell by cell.
std::vector<bool> SpreadFrom(const std::vector<bool>& seeds, const std::vector<bool>& region,
                             const std::vector<std::uint8_t>& keys, std::uint32_t width, std::uint32_t height) {
  // A cell enters the stack at most once, because mark returns early for a marked cell; this ends
  // the walk on a closed loop of joined cells.
  std::vector<bool> marked(keys.size(), false);
  std::vector<std::uint32_t> toSpread;
  auto mark = [&](std::uint32_t cell) {
    if (marked[cell]) return;
    marked[cell] = true;
    toSpread.push_back(cell);
  };
  auto beside = [&](std::uint32_t cell, auto&& visit) {
    const std::uint32_t x = cell % width, y = cell / width;
    if (x + 1 < width) visit(cell + 1);
    if (x > 0) visit(cell - 1);
    if (y + 1 < height) visit(cell + width);
    if (y > 0) visit(cell - width);
  };
  // The region step is taken once, from the seeds, and needs no join. Cells marked by it spread on
  // below, but through joins only, and there the region is not asked.
  for (std::uint32_t cell = 0; cell < keys.size(); ++cell) {
    if (!seeds[cell]) continue;
    mark(cell);
    beside(cell, [&](std::uint32_t next) {
      if (region[next]) mark(next);
    });
  }
  while (!toSpread.empty()) {
    const std::uint32_t cell = toSpread.back();
    toSpread.pop_back();
    beside(cell, [&](std::uint32_t next) {
      if (Joins(keys[cell], keys[next])) mark(next);
    });
  }
  return marked;
}

TEST(MatchStartMasksTest, ASpreadOrAGrowthMarksWhatAWalkFromCellToJoinedCellMarks) {
  std::mt19937 random(11);
  for (const auto& [width, height] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
           {1, 7}, {6, 1}, {8, 8}, {9, 9}, {12, 10}, {21, 22}}) {
    for (int board = 0; board < 60; ++board) {
      MatchStartMasks masks;
      ASSERT_TRUE(masks.Plan(width, height));
      const std::uint32_t cells = width * height;
      std::vector<bool> region(cells), seeds(cells);
      std::vector<std::uint8_t> keys(cells, MatchStartMasks::NotMatching);
      std::vector<std::uint64_t> regionMask(masks.Words(), 0), spread(masks.Words(), 0);
      auto set = [&masks](std::vector<std::uint64_t>& mask, std::uint32_t cell) {
        mask[masks.BitOf(cell) >> 6] |= std::uint64_t{1} << (masks.BitOf(cell) & 63);
      };
      const int colours = 1 + board % 4;
      for (std::uint32_t cell = 0; cell < cells; ++cell) {
        region[cell] = std::uniform_int_distribution<int>(0, 9)(random) != 0;
        if (region[cell]) set(regionMask, cell);
        const int roll = std::uniform_int_distribution<int>(0, 9)(random);
        // Only region cells hold a key; some hold none.
        const std::uint8_t key = !region[cell] || roll == 0 ? std::uint8_t{MatchStartMasks::NotMatching}
                                 : roll == 1                ? std::uint8_t{MatchStartMasks::Composite}
                                 : roll == 2                ? std::uint8_t{MatchStartMasks::NeverMatching}
                                                            : static_cast<std::uint8_t>(MatchStartMasks::FirstColour +
                                                                   std::uniform_int_distribution<int>(0, colours - 1)(random));
        masks.Set(cell, key);
        keys[cell] = key;
        seeds[cell] = region[cell] && std::uniform_int_distribution<int>(0, 15)(random) == 0;
        if (seeds[cell]) set(spread, cell);
      }
      std::vector<std::uint64_t> right(masks.Words()), top(masks.Words());
      masks.Joins(right.data(), top.data());
      // Spread works in place, so the seeds are copied first for Grow to start from the same
      // cells.
      const std::vector<std::uint64_t> seedMask = spread;
      masks.Spread(spread.data(), regionMask.data(), right.data(), top.data());
      auto marks = [&masks](const std::vector<std::uint64_t>& mask, std::uint32_t cell) {
        return ((mask[masks.BitOf(cell) >> 6] >> (masks.BitOf(cell) & 63)) & 1) != 0;
      };
      const std::vector<bool> expected = SpreadFrom(seeds, region, keys, width, height);
      for (std::uint32_t cell = 0; cell < cells; ++cell)
        ASSERT_EQ(marks(spread, cell), expected[cell])
            << width << "x" << height << ", board " << board << ", cell " << cell;
      // Without the region step: everything joined to the seeds.
      std::vector<std::uint64_t> joined = seedMask;
      masks.Grow(joined.data(), right.data(), top.data());
      // An empty region makes the region step mark nothing, leaving the seeds and what is joined
      // to them.
      const std::vector<bool> closure = SpreadFrom(seeds, std::vector<bool>(cells, false), keys, width, height);
      for (std::uint32_t cell = 0; cell < cells; ++cell)
        ASSERT_EQ(marks(joined, cell), closure[cell]) << width << "x" << height << ", grown, cell " << cell;
    }
  }
}

TEST(MatchStartMasksTest, ABoardTooLargeForTheMasksIsRefused) {
  MatchStartMasks masks;
  // 40 by 40 is 1600 cells, against 462 for the largest board planned in these tests. A refused
  // Plan must also leave the object usable, as the last call plans 9 by 9 on it.
  EXPECT_FALSE(masks.Plan(40, 40));
  EXPECT_FALSE(masks.Plan(9, 0));
  EXPECT_TRUE(masks.Plan(9, 9));
}

}  // namespace
}  // namespace tilvane::board
