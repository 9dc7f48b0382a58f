/*
 * Shows a loaded sprite by registering it under a name and writing that name into the widget. Each
 * loader keeps the registered name in _shown, which Show sets and Hide releases, so a registration
 * is given back under the name it was made with even if assetReference has changed since.
 */
#include "server/RemoteImageLoader.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/Image.h"
#include "platform/render/RuntimeSprites.h"

namespace tilvane::server {
namespace {

template <class TWidget>
TWidget& Widget(engine::GameObject& object, const char* what) {
  TWidget* widget = object.GetComponent<TWidget>();
  // OnLoad in the base class catches and logs this, and still reports the content as loaded, so a
  // missing widget causes no retry every frame.
  if (!widget) throw std::runtime_error(std::string("no ") + what + " on \"" + object.Name() + "\"");
  return *widget;
}

// Registers the sprite for this view, letting go of what it showed before.
std::string Show(std::string& shown, const AssetReference& reference, const std::shared_ptr<render::Sprite>& sprite) {
  const std::string name = RemoteSpriteName(reference);
  // Throws before the old name is released or replaced, so a later Hide still releases the earlier
  // sprite.
  if (!render::RuntimeSprites::Register(name, sprite)) throw std::runtime_error("the sprite of \"" + name + "\" has no pixels");
  if (!shown.empty()) render::RuntimeSprites::Release(shown);
  shown = name;
  return name;
}

void Hide(std::string& shown) {
  // Nothing was registered, or it was already released, so there is nothing to let go.
  if (shown.empty()) return;
  render::RuntimeSprites::Release(shown);
  shown.clear();
}

}  // namespace

std::string RemoteSpriteName(const AssetReference& reference) { return "Remote/" + reference.RuntimeKey; }

void RemoteImageLoader::UseAsset(const std::shared_ptr<render::Sprite>& asset) {
  // Looked up before Show, so an object without an image throws with nothing registered.
  auto& image = Widget<gui::Image>(gameObject(), "image");
  image.sprite = Show(_shown, assetReference, asset);
  if (hideEmptyImage) image.SetEnabled(true);
}

void RemoteImageLoader::UnuseAsset() {
  Hide(_shown);
  // Unlike UseAsset, a missing widget is accepted here; the registration has already been
  // released.
  if (auto* image = gameObject().GetComponent<gui::Image>()) image->sprite.clear();
}

void RemoteSpriteLoader::UseAsset(const std::shared_ptr<render::Sprite>& asset) {
  Widget<engine::SpriteRenderer>(gameObject(), "sprite renderer").sprite = Show(_shown, assetReference, asset);
}

void RemoteSpriteLoader::UnuseAsset() {
  Hide(_shown);
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->sprite.clear();
}

}  // namespace tilvane::server
