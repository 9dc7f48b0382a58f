// Sprites made while the game runs (downloaded images), drawn by name like the catalogue's: a view registers
// the sprite under a name and puts that name on its image or sprite renderer. A registered name is drawn from
// its sprite before the catalogue is looked at. Registrations are counted, so views that share one
// downloaded sprite share its name, and the last Release forgets it. Every change moves the generation, which
// tells a renderer to make its textures of these names again. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Bitmap.h"
#include "platform/render/Texture2D.h"

namespace tilvane::render {

class RuntimeSprites {
 public:
  // Adds a user of the name. A different sprite under a name in use replaces the old one for every user.
  // A null sprite, or one without pixels, is not registered (false).
  static bool Register(const std::string& name, std::shared_ptr<const Sprite> sprite);
  // Removes a user; the last one forgets the name. Unknown names are ignored.
  static void Release(const std::string& name);
  static const Sprite* Find(std::string_view name);
  static int Users(std::string_view name);
  static std::uint64_t Generation();
  // Forgets every name (tests, a new run).
  static void Clear();

  // The sprite's pixels: its rectangle of the texture (the rectangle's y from the texture's bottom); empty
  // when the rectangle lies outside it.
  static Bitmap Pixels(const Sprite& sprite);
};

}  // namespace tilvane::render
