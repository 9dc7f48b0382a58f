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
  // The shop's default state was entered.
  virtual void ShopOpen() {}
  // The rating popup closed without, or with, the player's confirmation.
  virtual void RateUsClose() {}
  virtual void RateUsConfirm() {}
  // The player opened one of the game's social pages from the settings.
  virtual void OnFollowTelegram() {}
  virtual void OnFollowInstagram() {}
  virtual void OnFollowFacebook() {}
  // The player's referral code request has been sent.
  virtual void OnEnterInvitationCode() {}
};

}  // namespace tilvane::analytics
