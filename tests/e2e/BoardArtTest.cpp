// The board drawn by the game binary: a screenshot of the settled board shows drawn art in every cell, not a
// flat stand-in colour, both offscreen and through the level scene in a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>


#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "platform/render/Png.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

std::uint32_t PixelAt(const render::Bitmap& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
  return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
}

// The board is what differs from the background around it, between rows `top` and `bottom` (the heads-up
// panels lie outside them). Its 9x9 cells each hold shaded art (many colours), and nothing on the whole
// screen is the magenta of a sprite without art. `frame` is the share of the board's width its edge takes.
void ExpectEveryCellDrawnFromArt(const render::Bitmap& image, int top, int bottom, float frame) {
  const std::uint32_t background = PixelAt(image, 0, 0);
  int left = image.width, right = -1, first = image.height, last = -1;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < image.width; ++x)
      if (PixelAt(image, x, y) != background) {
        left = std::min(left, x), right = std::max(right, x);
        first = std::min(first, y), last = std::max(last, y);
      }
  ASSERT_GT(right - left, image.width / 2) << "no board on the screen";
  ASSERT_GT(last - first, image.width / 2);
  const int inset = static_cast<int>(static_cast<float>(right - left + 1) * frame);
  left += inset, right -= inset, first += inset, last -= inset;

  int magenta = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) magenta += PixelAt(image, x, y) == 0xFF00FF;
  EXPECT_EQ(magenta, 0) << "the screen shows a missing sprite";
  constexpr int kCells = 9;
  const int cellW = (right - left + 1) / kCells, cellH = (last - first + 1) / kCells;
  for (int cy = 0; cy < kCells; ++cy)
    for (int cx = 0; cx < kCells; ++cx) {
      std::set<std::uint32_t> colours;
      for (int y = first + cy * cellH; y < first + (cy + 1) * cellH; ++y)
        for (int x = left + cx * cellW; x < left + (cx + 1) * cellW; ++x) colours.insert(PixelAt(image, x, y));
      EXPECT_GE(colours.size(), 16u) << "cell " << cx << "," << cy << " is flat";
    }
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
  ExpectEveryCellDrawnFromArt(*image, 0, image->height, 0.0f);
}

// The first level entered from the map through its pre-level popup, in a window: its board has a frame, cells,
// tiles and obstacles, all drawn from art.
TEST(BoardArtTest, TheFirstLevelInAWindowIsDrawnFromArt) {
  VirtualDisplay display;
  if (display.Display().empty()) GTEST_SKIP() << "Xvfb is not available";
  TempDir data;
  const std::filesystem::path shot = data.Path() / "level.png";
  const std::string script =
      "{\"cmd\":\"frames\",\"n\":700}\n"
      "{\"cmd\":\"click\",\"path\":\"SecondarySplash(Clone)/Buttons/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":120}\n"
      "{\"cmd\":\"click\",\"path\":\"MapHud/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":30}\n"
      "{\"cmd\":\"click\",\"path\":\"LevelStatusPopup(Clone)/Panel/Content/PlayButton\"}\n"
      "{\"cmd\":\"frames\",\"n\":400}\n"
      "{\"cmd\":\"quit\"}\n";
  // Under a real X server the GL driver keeps memory to the end; leaks are checked by the headless runs.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::vector<std::string> environment{"DISPLAY=" + display.Display(),
                                             std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                                                 "detect_leaks=0"};
  const ProcessResult result = RunGame(
      {"--seed", "7", "--data-dir", data.Path().string(), "--script", "-", "--screenshot", shot.string()}, script,
      environment);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err.find("headless"), std::string::npos) << "the window did not open: " << result.err;
  EXPECT_EQ(result.err.find("drawn as a placeholder"), std::string::npos) << result.err;
  std::string error;
  const auto image = render::Png::Read(shot, &error);
  ASSERT_TRUE(image.has_value()) << error;
  // Below the moves and goals panels, above the booster bar; the frame is a fifth of a cell wide.
  ExpectEveryCellDrawnFromArt(*image, image->height * 5 / 20, image->height * 16 / 20, 0.2f / 9.4f);
}

}  // namespace
}  // namespace tilvane::testing
