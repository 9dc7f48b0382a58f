// The design events one analytics service receives; the facade passes each event to every service bound
// under this contract, in binding order.
#pragma once

namespace tilvane::analytics {

class IDesignEventEmitter {
 public:
  virtual ~IDesignEventEmitter() = default;
  // The player opened the shop from the map's coin bar.
  virtual void ShopOpenOnCoinBarClick() = 0;
  // A feature opened the shop because the player lacked coins for what they wanted.
  virtual void ShopOpenOnNoGem() {}
  // The rating popup closed after the player confirmed, or without.
  virtual void RateUsConfirm() {}
  virtual void RateUsClose() {}
  // The player opened one of the game's social pages from the settings.
  virtual void OnFollowInstagram() {}
  virtual void OnFollowTelegram() {}
  virtual void OnFollowFacebook() {}
  virtual void OnFollowRubika() {}
};

}  // namespace tilvane::analytics
