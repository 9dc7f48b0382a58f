// The design events of the analytics facade, passed to every analytics service.
#pragma once
#include <vector>

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IDesignEventEmitter;

class DesignEventEmitter {
 public:
  void Inject(di::Injector& in);

  void ShopOpenOnCoinBarClick();
  void ShopOpenOnNoGem();
  void RateUsConfirm();
  void RateUsClose();
  void OnFollowInstagram();
  void OnFollowTelegram();
  void OnFollowFacebook();
  // The settings' fourth social button: no service is told of it.
  void OnFollowRubika();
  void ShopOpen();
  void OnEnterInvitationCode();

 private:
  std::vector<IDesignEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
