/*
 * Names the drawn banner's image for download, asking the manager afresh at each call so that a
 * new draw shows up in both answers.
 */
#include "economy/shop/TaskListBannerSponsoringContentProvider.h"

#include "economy/shop/TaskListBannerSponsoringManager.h"

namespace tilvane::economy {

std::optional<std::string> TaskListBannerSponsoringContentProvider::GetKeySetIdentifier() {
  const auto banner = _manager->GetBannerConfig();
  return banner ? banner->imageUrl : std::string();
}

std::set<std::string> TaskListBannerSponsoringContentProvider::GetKeys() {
  const auto banner = _manager->GetBannerConfig();
  // An empty URL yields no key, not an empty one.
  if (!banner || banner->imageUrl.empty()) return {};
  return {banner->imageUrl};
}

}  // namespace tilvane::economy
