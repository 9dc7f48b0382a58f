/*
 * Draws a random number at each activation and maps it onto the configured videos whenever the
 * selection is asked for, so repeated calls agree while the list stays the same.
 */
#include "economy/shop/VideoAdSponsoringManager.h"

#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "server/RemoteContentManager.h"

namespace tilvane::economy {

void VideoAdSponsoringManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  in.Optional(_remoteContentManager);
}

std::optional<server::VideoAdSponsoringItemConfig> VideoAdSponsoringManager::GetSelectedItem() const {
  if (!IsActive()) return std::nullopt;
  const auto sponsorConfig = GetSponsorConfig();
  if (!sponsorConfig || !sponsorConfig->videoAdSponsoringConfig) return std::nullopt;
  const auto& items = sponsorConfig->videoAdSponsoringConfig->items;
  // Must come before the modulo below, which would divide by zero on an empty list.
  if (items.empty()) return std::nullopt;
  // A draw of 17 over 5 videos gives index 2, the third one.
  return items[static_cast<std::size_t>(_draw % items.size())];
}

const server::BaseSponsoringConfig* VideoAdSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.videoAdSponsoringConfig ? &*sponsorConfig.videoAdSponsoringConfig : nullptr;
}

// A video is wanted from now on: the content manager need not wait for its next round.
void VideoAdSponsoringManager::OnActivation(bool) {
  // Drawn before the update check, so that a selection read during the check is already the new
  // one.
  _draw = core::Random::Shared().NextU64();
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
