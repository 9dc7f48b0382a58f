// The shop's side of the live general configuration: whether the shop is switched off for this build. The
// shop sits above this library, so the composition binds it here.
#pragma once

namespace tilvane::server {

struct ShopConfig;

class ILiveShopConfigStore {
 public:
  virtual ~ILiveShopConfigStore() = default;
  virtual void SaveLiveConfig(const ShopConfig& shopConfig) = 0;
};

}  // namespace tilvane::server
