// The mediation network of this edition, playing its rewarded adverts and native banners in the advert sandbox.
#pragma once
#include "economy/shop/AdNetworkSdkManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::services {
class AdvertSandbox;
}

namespace tilvane::economy {

class ApplovinMaxManager : public AdNetworkSdkManager {
 public:
  // Until this has run, and afterwards if the container has no sandbox, both Serves queries answer
  // false.
  void Inject(di::Injector& in);

  storage::AdNetwork Network() const override { return storage::AdNetwork::ApplovinMax; }
  // Tests the same pointer as ShowRewardedAd, so a network that answers true here does not take
  // the NoFill fallback.
  bool ServesRewardedAdverts() const override { return _sandbox != nullptr; }
  void ShowRewardedAd(const std::string& placement, std::function<void()> onShown,
                      std::function<void(RewardedAdResult)> onClosed) override;
  bool ServesNativeBanners() const override { return _sandbox != nullptr; }
  void RequestNativeBanner(const std::string& placement, std::function<void(std::string responseId)> onReady) override;
  std::optional<NativeBannerContent> GetNativeBanner(const std::string& responseId) const override;
  void OpenDebugger() override;

 private:
  // Borrowed, not deleted here; null is a valid state that the methods check before use.
  services::AdvertSandbox* _sandbox = nullptr;
};

}  // namespace tilvane::economy
