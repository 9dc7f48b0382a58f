/*
 * Shows an in-memory picture on an image by registering it under a name and giving the image that
 * name. The view component on the image's object keeps the picture and its name until Release.
 */
#include "ui/kit/DownloadedPictureView.h"

#include <cstdint>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/Texture2D.h"

namespace tilvane::ui {

bool DownloadedPictureView::Show(gui::Image* image, std::shared_ptr<render::Sprite> picture) {
  if (image == nullptr || picture == nullptr) return false;
  // The picture's own address names it: unique while a view holds it.
  const std::string name = "Downloaded/" + std::to_string(reinterpret_cast<std::uintptr_t>(picture.get()));
  auto& view = image->gameObject().GetOrAddComponent<DownloadedPictureView>();
  // Going on with the same picture would register its name and then have Release drop it.
  if (view._picture == picture) return true;
  // The new picture is registered before the old one is released, so a failure here leaves the old
  // one showing.
  if (!render::RuntimeSprites::Register(name, picture)) return false;
  view.Release();
  view._picture = std::move(picture);
  view._name = name;
  image->sprite = name;
  image->gameObject().SetActive(true);
  return true;
}

void DownloadedPictureView::Release() {
  // The exchange empties `_name`, so a second call releases nothing.
  if (!_name.empty()) render::RuntimeSprites::Release(std::exchange(_name, {}));
  _picture.reset();
}

}  // namespace tilvane::ui
