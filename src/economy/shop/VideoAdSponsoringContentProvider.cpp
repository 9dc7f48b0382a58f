/*
 * Names the selected video for download, asking the manager at each call.
 */
#include "economy/shop/VideoAdSponsoringContentProvider.h"

#include "economy/shop/VideoAdSponsoringManager.h"

namespace tilvane::economy {

std::optional<std::string> VideoAdSponsoringContentProvider::GetKeySetIdentifier() {
  const auto video = _manager->GetSelectedItem();
  // No identifier, unlike an empty one, marks that there is no key set to compare.
  if (!video) return std::nullopt;
  return video->videoUrl;
}

std::set<std::string> VideoAdSponsoringContentProvider::GetKeys() {
  const auto video = _manager->GetSelectedItem();
  if (!video || video->videoUrl.empty()) return {};
  return {video->videoUrl};
}

}  // namespace tilvane::economy
