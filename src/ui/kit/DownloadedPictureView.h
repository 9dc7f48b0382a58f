// A downloaded picture (a sponsor's art, a prize's picture) drawn on the image of its object. While the view
// lives the picture is registered with the renderer's run-time sprites under a name of its own, and the
// image shows that name; views of one picture share the registration. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}
namespace tilvane::render {
struct Sprite;
}

namespace tilvane::ui {

class DownloadedPictureView final : public engine::Component {
 public:
  // Puts `picture` on `image` and shows the image; a later picture replaces the earlier one. Without either,
  // or for a picture without pixels, the image keeps what it had (false).
  static bool Show(gui::Image* image, std::shared_ptr<render::Sprite> picture);

  const std::shared_ptr<render::Sprite>& Picture() const { return _picture; }
  const std::string& SpriteName() const { return _name; }

 protected:
  void OnDestroy() override { Release(); }

 private:
  void Release();

  std::shared_ptr<render::Sprite> _picture;
  std::string _name;
};

}  // namespace tilvane::ui
