// Draws a catalogue shape into an RGBA image, with edges smoothed by 4x4 sampling.
#pragma once
#include "platform/render/Bitmap.h"
#include "platform/render/SpriteCatalogue.h"

namespace tilvane::render {

struct SpriteRasterizer {
  // The shape in its colour (premultiplied nowhere: straight alpha). Files are not handled here.
  static Bitmap Rasterize(const SpriteDefinition& sprite);
  // The stand-in for a sprite that is missing: plain magenta, hard to miss.
  static Bitmap Placeholder();
};

}  // namespace tilvane::render
