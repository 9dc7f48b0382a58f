// Where a frame must be drawn again, kept as the tiles of the surface that any changed rectangle touches and
// given back as a few disjoint rectangles. Disjoint matters: a partial redraw draws every item that reaches
// into each rectangle, so a pixel under two of them would be blended twice. Internal to the SDL renderer.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tilvane::render {

class DamageRegion {
 public:
  // A fine grid spends more calls on items that straddle tiles; a coarse one redraws more pixels.
  static constexpr int kTile = 32;

  // Nothing damaged, on a surface of width x height.
  void Reset(int width, int height);
  // Marks the tiles `r` touches (clipped to the surface).
  void Add(const SDL_Rect& r);
  bool Empty() const { return _marked == 0; }
  // Pixels inside the marked tiles.
  long Area() const;
  // The marked tiles as disjoint rectangles, each as wide as a run of tiles on a row and as tall as the
  // rows below it with the same run; clipped to the surface.
  const std::vector<SDL_Rect>& Rectangles();

 private:
  int _width = 0, _height = 0, _columns = 0, _rows = 0;
  long _marked = 0;
  std::vector<std::uint8_t> _tiles;
  std::vector<SDL_Rect> _rectangles;
  std::vector<int> _open;  // rectangles still growing downwards, by index
  std::vector<int> _next;
};

}  // namespace tilvane::render
