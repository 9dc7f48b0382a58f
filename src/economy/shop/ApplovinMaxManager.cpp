/*
 * Forwards adverts, banners and the debugger to the advert sandbox and translates its outcomes
 * into the base class's types. Without a sandbox a rewarded advert takes the base class's answer,
 * and the banner and debugger calls do nothing or give none.
 */
#include "economy/shop/ApplovinMaxManager.h"

#include "platform/di/Injector.h"
#include "platform/services/AdvertSandbox.h"

namespace tilvane::economy {

void ApplovinMaxManager::Inject(di::Injector& in) { in.Optional(_sandbox); }

void ApplovinMaxManager::ShowRewardedAd(const std::string& placement, std::function<void()> onShown,
                                        std::function<void(RewardedAdResult)> onClosed) {
  if (_sandbox == nullptr) {
    // The base closes at once with NoFill, so the caller still gets its answer when there is no
    // sandbox.
    AdNetworkSdkManager::ShowRewardedAd(placement, std::move(onShown), std::move(onClosed));
    return;
  }
  // The callback captures the sandbox pointer and not this manager, so it is the sandbox that must
  // still exist when the advert ends.
  services::AdvertSandbox* sandbox = _sandbox;
  _sandbox->ShowRewarded(
      placement,
      [sandbox, onClosed = std::move(onClosed)](services::AdvertSandbox::Outcome outcome) {
        if (!onClosed) return;
        using Outcome = services::AdvertSandbox::Outcome;
        if (outcome == Outcome::Failed) {
          // The sandbox numbers its errors as the network's error kinds.
          onClosed({false, static_cast<AdErrorType>(static_cast<int>(sandbox->LastError()))});
          return;
        }
        // Rewarded gives {true, None}; an outcome that is neither Rewarded nor Failed gives
        // {false, None}, an early close.
        onClosed({outcome == Outcome::Rewarded, AdErrorType::None});
      },
      std::move(onShown));
}

void ApplovinMaxManager::OpenDebugger() {
  if (_sandbox != nullptr) _sandbox->OpenDebugger();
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
