#include "economy/shop/TaskListBannerSponsoringBaseManager.h"

#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "server/RemoteContentManager.h"

namespace tilvane::economy {

void TaskListBannerSponsoringBaseManager::Inject(di::Injector& in) {
  BaseSponsoringManager::Inject(in);
  in.Optional(_remoteContentManager);
}

// A new banner is wanted from now on: the content manager need not wait for its next round.
void TaskListBannerSponsoringBaseManager::OnActivation(bool) {
  _draw = core::Random::Shared().NextU64();
  if (_remoteContentManager) _remoteContentManager->CheckForUpdates();
}

}  // namespace tilvane::economy
