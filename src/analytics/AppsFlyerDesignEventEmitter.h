// The second attribution service's social events: an Instagram follow and an invitation code entered.
#pragma once
#include "analytics/IDesignEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AppsFlyerEventEmitter;

class AppsFlyerDesignEventEmitter final : public IDesignEventEmitter {
 public:
  void Inject(di::Injector& in);
  void ShopOpenOnCoinBarClick() override {}
  void OnFollowInstagram() override;
  void OnEnterInvitationCode() override;

 private:
  AppsFlyerEventEmitter* _appsFlyer = nullptr;
};

}  // namespace tilvane::analytics
