// The board drawn by the game binary: a screenshot of the settled board shows drawn art in every cell, not a
// flat stand-in colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "GameProcess.h"
#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

std::uint32_t PixelAt(const render::Bitmap& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}

TEST(BoardArtTest, EveryCellOfTheDefaultBoardIsDrawnFromArt) {
  TempDir data;
  const std::filesystem::path shot = data.Path() / "board.png";
  const ProcessResult result = RunGame({"--headless", "--data-dir", data.Path().string(), "--board", "--frames", "240",
                                        "--screenshot", shot.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("drawn as a placeholder"), std::string::npos) << result.err;
  std::string error;
  const auto image = render::Png::Read(shot, &error);
  ASSERT_TRUE(image.has_value()) << error;

  // The board is what differs from the background around it.
  const std::uint32_t background = PixelAt(*image, 0, 0);
  int left = image->width, right = -1, top = image->height, bottom = -1;
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x)
      if (PixelAt(*image, x, y) != background) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GT(right - left, image->width / 2) << "no board on the screen";
  ASSERT_GT(bottom - top, image->width / 2);

  // The default level is 9x9: each cell holds shaded art (many colours), and nothing is the magenta of a
  // sprite without art.
  constexpr int kCells = 9;
  const int cellW = (right - left + 1) / kCells, cellH = (bottom - top + 1) / kCells;
  for (int cy = 0; cy < kCells; ++cy)
    for (int cx = 0; cx < kCells; ++cx) {
      std::set<std::uint32_t> colours;
      int magenta = 0;
      for (int y = top + cy * cellH; y < top + (cy + 1) * cellH; ++y)
        for (int x = left + cx * cellW; x < left + (cx + 1) * cellW; ++x) {
          const std::uint32_t c = PixelAt(*image, x, y);
          colours.insert(c);
          magenta += c == 0xFF00FF;
        }
      EXPECT_GE(colours.size(), 16u) << "cell " << cx << "," << cy << " is flat";
      EXPECT_EQ(magenta, 0) << "cell " << cx << "," << cy << " shows a missing sprite";
    }
}

}  // namespace
}  // namespace tilvane::testing
