/*
 * Stores a shared picture in a component on the image's own object, reused on later calls, so a
 * new picture replaces the earlier one.
 */
#include "live_events/screens/SponsorPictureView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/render/Texture2D.h"

namespace tilvane::live_events {

void SponsorPictureView::Show(gui::Image* image, std::shared_ptr<render::Sprite> picture) {
  if (image == nullptr || picture == nullptr) return;
  image->gameObject().GetOrAddComponent<SponsorPictureView>().picture = std::move(picture);
}

}  // namespace tilvane::live_events
