/*
 * Writes each pair's sprite name to its image and skips pairs without an image; if an image is
 * listed twice, the later pair wins.
 */
#include "social/screens/SpriteReplacer.h"

#include "platform/gui/Image.h"

namespace tilvane::social {

void SpriteReplacer::ReplaceImageSpritesWithNewOnes() {
  for (const ImageToSprite& pair : imageToSprites)
    if (pair.image != nullptr) pair.image->sprite = pair.sprite;
}

}  // namespace tilvane::social
