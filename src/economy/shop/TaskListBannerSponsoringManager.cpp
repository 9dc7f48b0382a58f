/*
 * Picks the banner's entry out of the sponsors' configuration, for the base class to evaluate and
 * for Drawn to choose from.
 */
#include "economy/shop/TaskListBannerSponsoringManager.h"

namespace tilvane::economy {

std::optional<server::TaskListBannerSponsoringItemConfig> TaskListBannerSponsoringManager::GetBannerConfig() const {
  const auto sponsorConfig = GetSponsorConfig();
  if (!sponsorConfig || !sponsorConfig->taskListBannerSponsoringConfig) return std::nullopt;
  return Drawn(sponsorConfig->taskListBannerSponsoringConfig->items);
}

const server::BaseSponsoringConfig* TaskListBannerSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  // Points into the given configuration, so the result must not outlive it.
  return sponsorConfig.taskListBannerSponsoringConfig ? &*sponsorConfig.taskListBannerSponsoringConfig : nullptr;
}

}  // namespace tilvane::economy
