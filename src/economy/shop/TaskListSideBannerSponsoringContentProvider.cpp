/*
 * Names the drawn side banner's image for download, reading the manager's present draw at each
 * call instead of keeping a copy.
 */
#include "economy/shop/TaskListSideBannerSponsoringContentProvider.h"

#include "economy/shop/TaskListSideBannerSponsoringManager.h"

namespace tilvane::economy {

std::optional<std::string> TaskListSideBannerSponsoringContentProvider::GetKeySetIdentifier() {
  const auto banner = _manager->GetBannerConfig();
  return banner ? banner->imageUrl : std::string();
}

std::set<std::string> TaskListSideBannerSponsoringContentProvider::GetKeys() {
  const auto banner = _manager->GetBannerConfig();
  // A banner without a URL asks for no download.
  if (!banner || banner->imageUrl.empty()) return {};
  return {banner->imageUrl};
}

}  // namespace tilvane::economy
