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

void ApplovinMaxManager::RequestNativeBanner(const std::string& placement,
                                             std::function<void(std::string responseId)> onReady) {
  if (_sandbox != nullptr) _sandbox->RequestNativeBanner(placement, std::move(onReady));
}

std::optional<AdNetworkSdkManager::NativeBannerContent> ApplovinMaxManager::GetNativeBanner(
    const std::string& responseId) const {
  if (_sandbox == nullptr) return std::nullopt;
  const auto banner = _sandbox->GetNativeBanner(responseId);
  if (!banner) return std::nullopt;
  return NativeBannerContent{banner->title, banner->description, banner->callToAction, banner->icon};
}

}  // namespace tilvane::economy
