#include "economy/shop/ApplovinMaxManager.h"

#include "platform/di/Injector.h"
#include "platform/services/AdvertSandbox.h"

namespace tilvane::economy {

void ApplovinMaxManager::Inject(di::Injector& in) { in.Optional(_sandbox); }

void ApplovinMaxManager::ShowRewardedAd(const std::string& placement, std::function<void(bool rewarded)> onClosed) {
  if (_sandbox == nullptr) {
    AdNetworkSdkManager::ShowRewardedAd(placement, std::move(onClosed));
    return;
  }
  _sandbox->ShowRewarded(placement, [onClosed = std::move(onClosed)](services::AdvertSandbox::Outcome outcome) {
    if (onClosed) onClosed(outcome == services::AdvertSandbox::Outcome::Rewarded);
  });
}

}  // namespace tilvane::economy
