// An advert network the game can play rewarded adverts from. Several are bound; the advert manager picks one
// for each advert by the remote network configuration's stages.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "economy/shop/AdErrorType.h"
#include "storage/AdNetwork.h"

namespace tilvane::economy {

class AdNetworkSdkManager {
 public:
  virtual ~AdNetworkSdkManager() = default;

  // How a rewarded advert ended: watched to its reward, closed early (no error), or not played (the error).
  struct RewardedAdResult {
    bool rewarded = false;
    AdErrorType error = AdErrorType::None;
    bool operator==(const RewardedAdResult&) const = default;
  };

  virtual storage::AdNetwork Network() const = 0;
  virtual bool ServesRewardedAdverts() const { return false; }
  // Plays a rewarded advert of the placement: onShown when it starts playing, then onClosed once. A network
  // that serves none closes at once with NoFill and never shows.
  virtual void ShowRewardedAd(const std::string& /*placement*/, std::function<void()> /*onShown*/,
                              std::function<void(RewardedAdResult)> onClosed) {
    if (onClosed) onClosed({false, AdErrorType::NoFill});
  }
  // Native banners: a request that becomes ready gives a response id, by which the banner's texts and icon
  // are then asked for. A network that serves none never becomes ready.
  virtual bool ServesNativeBanners() const { return false; }
  virtual void RequestNativeBanner(const std::string& /*placement*/, std::function<void(std::string responseId)> /*onReady*/) {}
  struct NativeBannerContent {
    std::string title, description, callToAction, icon;
  };
  virtual std::optional<NativeBannerContent> GetNativeBanner(const std::string& /*responseId*/) const { return std::nullopt; }
  // Opens the mediation service's own debugging screen, where the network has one.
  virtual void OpenDebugger() {}
};

}  // namespace tilvane::economy
