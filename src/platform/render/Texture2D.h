// Images made at run time (downloaded content) rather than from the sprite catalogue: a texture owns its
// pixels, a sprite shows a rectangle of a texture around a pivot.
#pragma once
#include <memory>

#include "platform/engine/Math.h"
#include "platform/render/Bitmap.h"

namespace tilvane::render {

struct Texture2D {
  static constexpr float DefaultPixelsPerUnit = 100.0f;

  Bitmap pixels;
  bool mipmaps = false;

  int Width() const { return pixels.width; }
  int Height() const { return pixels.height; }
};

struct Sprite {
  std::shared_ptr<Texture2D> texture;
  engine::Rect rect;
  engine::Vector2 pivot{0.5f, 0.5f};  // a fraction of the rectangle
  float pixelsPerUnit = Texture2D::DefaultPixelsPerUnit;

  // The whole texture, pivot at its centre.
  static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture2D> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    return sprite;
  }
};

}  // namespace tilvane::render
