/*
 * Picks the side banner's entry out of the sponsors' configuration, for the base class to evaluate
 * and for Drawn to choose from.
 */
#include "economy/shop/TaskListSideBannerSponsoringManager.h"

namespace tilvane::economy {

std::optional<server::TaskListSideBannerSponsoringItemConfig> TaskListSideBannerSponsoringManager::GetBannerConfig() const {
  const auto sponsorConfig = GetSponsorConfig();
  if (!sponsorConfig || !sponsorConfig->taskListSideBannerSponsoringConfig) return std::nullopt;
  // Drawn checks activity and an empty list itself, and returns a copy of the item.
  return Drawn(sponsorConfig->taskListSideBannerSponsoringConfig->items);
}

const server::BaseSponsoringConfig* TaskListSideBannerSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.taskListSideBannerSponsoringConfig ? &*sponsorConfig.taskListSideBannerSponsoringConfig : nullptr;
}

}  // namespace tilvane::economy
