/*
 * Marks changed areas on a grid of tiles and merges the marked tiles into rectangles that do not
 * overlap. Reset sizes the grid and must come before Add, which drops what lies off the surface.
 * Rectangles scans the rows downwards, and each run of marked tiles either extends a rectangle
 * from the row above or starts a new one. The list it returns is rebuilt on the next call.
 */
#include "platform/render/DamageRegion.h"

#include <algorithm>

namespace tilvane::render {

void DamageRegion::Reset(int width, int height) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  // Rounded up: a width of 100 gives 4 columns, the last 4 pixels wide.
  _columns = (_width + kTile - 1) / kTile;
  _rows = (_height + kTile - 1) / kTile;
  _tiles.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
  _marked = 0;
  _rectangles.clear();
}

void DamageRegion::Add(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int x1 = std::min(_width, r.x + r.w), y1 = std::min(_height, r.y + r.h);
  if (x0 >= x1 || y0 >= y1) return;
  // x1 and y1 are exclusive, so a rectangle from 0 to 32 marks tile 0 alone.
  for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty) {
    std::uint8_t* row = &_tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_columns)];
    for (int tx = x0 / kTile; tx <= (x1 - 1) / kTile; ++tx) {
      _marked += row[tx] == 0 ? 1 : 0;
      row[tx] = 1;
    }
  }
}

long DamageRegion::Area() const {
  long area = 0;
  for (int ty = 0; ty < _rows; ++ty)
    for (int tx = 0; tx < _columns; ++tx)
      if (_tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(tx)])
        area += static_cast<long>(std::min(kTile, _width - tx * kTile)) * std::min(kTile, _height - ty * kTile);
  return area;
}

const std::vector<SDL_Rect>& DamageRegion::Rectangles() {
  _rectangles.clear();
  _open.clear();
  for (int ty = 0; ty < _rows; ++ty) {
    const std::uint8_t* row = &_tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_columns)];
    const int y = ty * kTile, h = std::min(kTile, _height - y);
    _next.clear();
    for (int tx = 0; tx < _columns;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < _columns && row[tx]) ++tx;
      const int x = start * kTile, w = std::min(tx * kTile, _width) - x;
      // The run goes on a rectangle from the row above when it spans the same tiles.
      int grown = -1;
      for (int index : _open) {
        SDL_Rect& above = _rectangles[static_cast<std::size_t>(index)];
        // Tiles 1 and 2 marked on rows 0 and 1 start as {32, 0, 64, 32} and grow to a height of
        // 64.
        if (above.x == x && above.w == w && above.y + above.h == y) {
          above.h += h;
          grown = index;
          break;
        }
      }
      if (grown < 0) {
        grown = static_cast<int>(_rectangles.size());
        _rectangles.push_back({x, y, w, h});
      }
      _next.push_back(grown);
    }
    // Only rectangles that reached this row can grow in the next one.
    _open.swap(_next);
  }
  return _rectangles;
}

}  // namespace tilvane::render
