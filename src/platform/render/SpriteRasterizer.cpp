/*
 * Turns a shape into pixels by testing sixteen points in each pixel and using the share that falls
 * inside as the pixel's alpha. Rasterize settles the size, builds one ShapeTest, which prepares
 * the corners of a star or triangle, and then asks it about the samples one by one. The outline
 * lives in the alpha channel alone.
 */
#include "platform/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tilvane::render {
namespace {

struct Point {
  float x, y;
};

// Even-odd rule: counts the edges crossed by a ray going right from the point. An edge is used
// only if its ends lie on different sides of y, which also keeps b.y - a.y from being zero in the
// division.
bool InPolygon(const std::vector<Point>& poly, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Whether a point of the sprite (pixels, origin top left) is inside the shape.
class ShapeTest {
 public:
  explicit ShapeTest(const SpriteDefinition& s) : _s(s), _w(static_cast<float>(s.width)), _h(static_cast<float>(s.height)) {
    if (s.shape == SpriteShape::Star) {
      const float cx = _w * 0.5f, cy = _h * 0.5f;
      // Outer and inner corners take turns, starting at the top because y grows downwards. Five
      // points give ten corners, 36 degrees apart. The two half sizes scale x and y separately, so
      // the star fills a sprite that is not square.
      for (int i = 0; i < s.points * 2; ++i) {
        const float angle = -engine::Mathf::PI * 0.5f + engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(s.points);
        const float r = i % 2 == 0 ? 1.0f : s.innerRatio;
        _poly.push_back({cx + std::cos(angle) * r * cx, cy + std::sin(angle) * r * cy});
      }
    } else if (s.shape == SpriteShape::Triangle) {
      _poly = {{_w * 0.5f, 0.0f}, {_w, _h}, {0.0f, _h}};
    }
  }

  bool Inside(float x, float y) const {
    const float nx = (x / _w) * 2.0f - 1.0f, ny = (y / _h) * 2.0f - 1.0f;  // -1..1 across the sprite
    switch (_s.shape) {
      case SpriteShape::Rect:
      case SpriteShape::File:
        return true;
      case SpriteShape::RoundedRect: {
        const float r = _s.radius;
        // dx and dy measure how far the point lies beyond the box of corner centres, and are zero
        // within it. In a 100x100 sprite with radius 20, (5, 5) gives 15 and 15: 450 is over 400,
        // so it is outside. (5, 50) gives 15 and 0, so it is inside.
        const float dx = std::max({r - x, 0.0f, x - (_w - r)});
        const float dy = std::max({r - y, 0.0f, y - (_h - r)});
        return dx * dx + dy * dy <= r * r;
      }
      case SpriteShape::Circle:
        return nx * nx + ny * ny <= 1.0f;
      case SpriteShape::Ring: {
        if (nx * nx + ny * ny > 1.0f) return false;
        // The hole's radii as a share of the outer ones: width 64 and thickness 8 give 0.75. At
        // zero or below the band reaches the centre and the ring is a full disc.
        const float ix = 1.0f - 2.0f * _s.thickness / _w, iy = 1.0f - 2.0f * _s.thickness / _h;
        if (ix <= 0.0f || iy <= 0.0f) return true;
        return (nx / ix) * (nx / ix) + (ny / iy) * (ny / iy) > 1.0f;
      }
      case SpriteShape::Diamond:
        return std::fabs(nx) + std::fabs(ny) <= 1.0f;
      case SpriteShape::Star:
      case SpriteShape::Triangle:
        return InPolygon(_poly, x, y);
      case SpriteShape::Heart: {
        // (x² + y² - 1)³ - x² y³ <= 0, y up, fitted to the square.
        const float hx = nx * 1.25f, hy = -ny * 1.25f + 0.2f;
        const float a = hx * hx + hy * hy - 1.0f;
        return a * a * a - hx * hx * hy * hy * hy <= 0.0f;
      }
    }
    return false;
  }

 private:
  // Held by reference, so the definition must outlive the test; Rasterize keeps its fitted copy
  // alive for that.
  const SpriteDefinition& _s;
  float _w, _h;
  std::vector<Point> _poly;
};

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Bitmap SpriteRasterizer::Rasterize(const SpriteDefinition& sprite) {
  Bitmap out;
  out.width = std::clamp(sprite.width, 1, SpriteCatalogue::kMaxSide);
  out.height = std::clamp(sprite.height, 1, SpriteCatalogue::kMaxSide);
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  // The test divides by the sprite's size, so it must see the clamped size of the bitmap and not
  // the one asked for.
  SpriteDefinition fitted = sprite;
  fitted.width = out.width;
  fitted.height = out.height;
  const ShapeTest shape(fitted);
  constexpr int kSamples = 4;
  const std::uint8_t r = Channel(sprite.color.r), g = Channel(sprite.color.g), b = Channel(sprite.color.b);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += shape.Inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples,
                               static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples);
      std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)) * 4];
      // Colour everywhere, so smoothed edges never blend towards black.
      p[0] = r;
      p[1] = g;
      p[2] = b;
      // With 8 of 16 samples inside and an opaque colour this is 0.5, stored as 128.
      p[3] = Channel(sprite.color.a * static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
  return out;
}

Bitmap SpriteRasterizer::Placeholder() {
  Bitmap out;
  out.width = out.height = 4;
  out.rgba.resize(4 * 4 * 4);
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    out.rgba[i] = 255;
    out.rgba[i + 1] = 0;
    out.rgba[i + 2] = 255;
    out.rgba[i + 3] = 255;
  }
  return out;
}

}  // namespace tilvane::render
