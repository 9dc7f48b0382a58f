// The sprites the game names: procedural shapes in a colour, or PNG files, read from
// assets/sprites/catalogue.json:
//
//   {"sprites": {
//     "panel":   {"shape": "roundedRect", "color": "#2B3A67", "size": [128, 128], "radius": 28},
//     "star":    {"shape": "star", "color": "#FFD54A", "points": 5, "innerRatio": 0.45},
//     "map_bg":  {"file": "images/map_bg.png", "border": 0},
//     "Board/Slot": {"file": "sprites.png", "rect": [0, 0, 96, 96]}
//   }}
//
// A "rect" (x, y, width, height in pixels from the image's top left) takes that part of the image, which is
// how the sprites of the packed art atlas are named. The game's catalogue is the shapes of
// assets/sprites/catalogue.json with the art atlas's catalogue laid over them: a name the art has is drawn
// from the art.
//
// Shapes: rect, roundedRect, circle, ring, diamond, star, triangle, heart. The catalogue is outside input: a
// bad file gives an error in the log and an empty catalogue, a bad entry a warning and no entry.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace tilvane::render {

enum class SpriteShape { Rect, RoundedRect, Circle, Ring, Diamond, Star, Triangle, Heart, File };

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

struct SpriteDefinition {
  std::string name;
  SpriteShape shape = SpriteShape::Rect;
  engine::Color color = engine::Color::White();
  int width = 64;   // pixels of the drawn texture, and its size in canvas units for slicing
  int height = 64;
  float radius = 0.0f;     // roundedRect corners
  float thickness = 8.0f;  // ring band
  int points = 5;          // star
  float innerRatio = 0.5f; // star: inner radius over outer
  // Pixels at each edge kept unstretched when drawn as nine slices (rounded corners).
  float border = 0.0f;
  std::filesystem::path file;  // for SpriteShape::File, inside the catalogue's folder
  std::optional<PixelRect> region;  // the part of the file this sprite is; none: the whole file
};

class SpriteCatalogue {
 public:
  static constexpr int kMaxSide = 2048;

  // The catalogue from JSON text; images are looked for in `baseFolder`.
  static SpriteCatalogue Parse(std::string_view json, const std::filesystem::path& baseFolder);
  // From a file; a missing or unreadable file gives an empty catalogue and an error in the log.
  static SpriteCatalogue Load(const std::filesystem::path& path);
  // assets/sprites/catalogue.json with the art atlas's catalogue over it: assets/art/atlas.json when a packed
  // copy is there, else the one the build made. Without an atlas the shapes alone (and a warning).
  static SpriteCatalogue LoadDefault();
  // Where the art atlas's catalogue is, or empty when there is none.
  static std::filesystem::path ArtCataloguePath();

  const SpriteDefinition* Find(std::string_view name) const;
  std::size_t Size() const { return _sprites.size(); }
  bool Empty() const { return _sprites.empty(); }
  void Add(SpriteDefinition definition);
  // Every entry of `other`, replacing those of the same name.
  void Overlay(const SpriteCatalogue& other);

  static std::optional<SpriteShape> ShapeFromName(std::string_view name);
  // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
  static std::optional<engine::Color> ParseColor(std::string_view hex);

 private:
  std::map<std::string, SpriteDefinition, std::less<>> _sprites;
};

}  // namespace tilvane::render
