// Gives a view's images other pictures on request: each pair's image takes the pair's sprite, in list order.
// The friend-code row uses it to grey its button out once the player's code use is recorded.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}

namespace tilvane::social {

struct ImageToSprite {
  gui::Image* image = nullptr;
  std::string sprite;
};

class SpriteReplacer final : public engine::Component {
 public:
  // Set with the template.
  std::vector<ImageToSprite> imageToSprites;

  void ReplaceImageSpritesWithNewOnes();
};

}  // namespace tilvane::social
