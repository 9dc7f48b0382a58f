// An RGBA image in memory, rows from the top, four bytes a pixel.
#pragma once
#include <cstdint>
#include <vector>

namespace tilvane::render {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace tilvane::render
