// The damaged tiles of a surface come back as rectangles that cover exactly those tiles, never overlap and
// stay on the surface.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DamageRegion.h"

namespace tilvane::render {
namespace {

constexpr int kTile = DamageRegion::kTile;

TEST(DamageRegionTest, RectanglesCoverTheMarkedTilesOnceAndStayOnTheSurface) {
  struct Case {
    const char* name;
    std::vector<SDL_Rect> added;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"one pixel", {{40, 40, 1, 1}}},
      {"two far apart", {{0, 0, 10, 10}, {300, 500, 20, 20}}},
      {"an L of overlapping ones", {{10, 10, 100, 20}, {10, 10, 20, 200}, {50, 5, 30, 30}}},
      {"a column and a row crossing", {{100, 0, 40, 700}, {0, 300, 500, 40}}},
      {"past every edge", {{-50, -50, 100, 100}, {480, 680, 100, 100}, {-10, 300, 600, 5}}},
      {"empty and negative", {{10, 10, 0, 30}, {20, 20, -5, 5}}},
  };
  const int width = 500, height = 700;  // neither a whole number of tiles
  // Rounding up counts the partial tiles along the right and upper-index edges as tiles of their
  // own.
  const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
  // One region serves all the cases, so Reset also has to clear the tiles marked by the case
  // before.
  DamageRegion region;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    region.Reset(width, height);
    // The expected tiles are worked out by testing each tile against each added rectangle,
    // independently of how the region stores them.
    std::vector<int> expected(static_cast<std::size_t>(columns * rows), 0);
    for (const SDL_Rect& r : c.added) {
      region.Add(r);
      for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
          const SDL_Rect tile{tx * kTile, ty * kTile, kTile, kTile};
          // Cut to the surface first: {-50, -50, 100, 100} becomes {0, 0, 50, 50}, and {480, 680,
          // 100, 100} keeps 20 by 20 pixels.
          const SDL_Rect clipped{std::max(r.x, 0), std::max(r.y, 0), std::min(r.x + r.w, width) - std::max(r.x, 0),
                                 std::min(r.y + r.h, height) - std::max(r.y, 0)};
          if (r.w > 0 && r.h > 0 && clipped.w > 0 && clipped.h > 0 && SDL_HasIntersection(&tile, &clipped))
            expected[static_cast<std::size_t>(ty * columns + tx)] = 1;
        }
    }
    // Counts, not flags: a pixel covered by two rectangles holds 2 and so differs from the
    // expected 1.
    std::vector<int> covered(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    long area = 0;
    for (const SDL_Rect& r : region.Rectangles()) {
      // These bounds must stop the test when they fail, since the loop below uses the coordinates
      // as indexes into covered.
      ASSERT_GE(r.x, 0);
      ASSERT_GE(r.y, 0);
      ASSERT_LE(r.x + r.w, width);
      ASSERT_LE(r.y + r.h, height);
      area += static_cast<long>(r.w) * r.h;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) ++covered[static_cast<std::size_t>(y * width + x)];
    }
    EXPECT_EQ(area, region.Area());
    EXPECT_EQ(region.Empty(), area == 0);
    int wrong = 0;
    // Every pixel takes the expectation of its tile, found by integer division of its coordinates.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        wrong += covered[static_cast<std::size_t>(y * width + x)] != expected[static_cast<std::size_t>((y / kTile) * columns + x / kTile)];
    EXPECT_EQ(wrong, 0) << "pixels covered twice, or covered when their tile is clean, or not when it is marked";
  }
}

}  // namespace
}  // namespace tilvane::render
