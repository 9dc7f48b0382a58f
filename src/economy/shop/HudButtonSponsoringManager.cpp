#include "economy/shop/HudButtonSponsoringManager.h"

#include "platform/di/Injector.h"
#include "server/RemoteContentManager.h"

namespace tilvane::economy {

void HudButtonSponsoringManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  in.Optional(_remoteContentManager);
}

const server::BaseSponsoringConfig* HudButtonSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.hudButtonSponsoringConfig ? &*sponsorConfig.hudButtonSponsoringConfig : nullptr;
}

// The icon is wanted from now on: the content manager need not wait for its next round.
void HudButtonSponsoringManager::OnActivation(bool) {
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
