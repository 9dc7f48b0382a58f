#include "economy/shop/LetterSponsoringManager.h"

#include "platform/di/Injector.h"
#include "server/RemoteContentManager.h"

namespace tilvane::economy {

void LetterSponsoringManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  in.Optional(_remoteContentManager);
}

const server::BaseSponsoringConfig* LetterSponsoringManager::GetConfig(const server::SponsorConfig& sponsorConfig) {
  return sponsorConfig.letterSponsoringConfig ? &*sponsorConfig.letterSponsoringConfig : nullptr;
}

// The letters' pictures are wanted from now on: the content manager need not wait for its next round.
void LetterSponsoringManager::OnActivation(bool) {
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
