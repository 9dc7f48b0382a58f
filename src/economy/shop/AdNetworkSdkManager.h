// An advert network the game can play rewarded adverts from. Several are bound; the advert manager plays
// through the first that serves rewarded adverts.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "storage/AdNetwork.h"

namespace tilvane::economy {

class AdNetworkSdkManager {
 public:
  virtual ~AdNetworkSdkManager() = default;

  virtual storage::AdNetwork Network() const = 0;
  virtual bool ServesRewardedAdverts() const { return false; }
  // Plays a rewarded advert of the placement; onClosed(true) when it was watched to its reward. A network
  // that serves none closes at once without the reward.
  virtual void ShowRewardedAd(const std::string& /*placement*/, std::function<void(bool rewarded)> onClosed) {
    if (onClosed) onClosed(false);
  }
  // Native banners: a request that becomes ready gives a response id, by which the banner's texts and icon
  // are then asked for. A network that serves none never becomes ready.
  virtual bool ServesNativeBanners() const { return false; }
  virtual void RequestNativeBanner(const std::string& /*placement*/, std::function<void(std::string responseId)> /*onReady*/) {}
  struct NativeBannerContent {
    std::string title, description, callToAction, icon;
  };
  virtual std::optional<NativeBannerContent> GetNativeBanner(const std::string& /*responseId*/) const { return std::nullopt; }
};

}  // namespace tilvane::economy
