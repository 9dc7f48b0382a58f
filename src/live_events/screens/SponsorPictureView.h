// A sponsor's downloaded picture, kept beside the image that shows it. Sponsor pictures are only ever
// shown as pictures; without one the image keeps its own sprite.
#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}
namespace tilvane::render {
struct Sprite;
}

namespace tilvane::live_events {

class SponsorPictureView final : public engine::Component {
 public:
  std::shared_ptr<render::Sprite> picture;

  // Puts `picture` on `image`'s object; nothing without either.
  static void Show(gui::Image* image, std::shared_ptr<render::Sprite> picture);
};

}  // namespace tilvane::live_events
