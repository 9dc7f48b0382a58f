// Loaders that put a downloaded sprite on their own view object: the image loader on its UI image, the
// sprite loader on its world sprite renderer. The sprite is registered under "Remote/" and the asset's key,
// so views showing one asset share one registration; giving it back clears the widget's sprite (the widget
// stays enabled) and lets the registration go. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "server/RemoteContentLoader.h"

namespace tilvane::render {
struct Sprite;
}

namespace tilvane::server {

// The sprite name a view shows for a downloaded asset.
std::string RemoteSpriteName(const AssetReference& reference);

class RemoteImageLoader final : public RemoteContentLoaderByAssetReference<render::Sprite> {
 public:
  // Enables the image when its sprite arrives (authored views keep it hidden while empty).
  bool hideEmptyImage = true;

 protected:
  void UseAsset(const std::shared_ptr<render::Sprite>& asset) override;
  void UnuseAsset() override;

 private:
  std::string _shown;
};

class RemoteSpriteLoader final : public RemoteContentLoaderByAssetReference<render::Sprite> {
 protected:
  void UseAsset(const std::shared_ptr<render::Sprite>& asset) override;
  void UnuseAsset() override;

 private:
  std::string _shown;
};

}  // namespace tilvane::server
