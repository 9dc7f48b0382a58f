#include "analytics/DesignEventEmitter.h"

#include "analytics/IDesignEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void DesignEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void DesignEventEmitter::ShopOpenOnCoinBarClick() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->ShopOpenOnCoinBarClick();
}

void DesignEventEmitter::ShopOpenOnNoGem() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->ShopOpenOnNoGem();
}

void DesignEventEmitter::RateUsConfirm() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->RateUsConfirm();
}

void DesignEventEmitter::RateUsClose() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->RateUsClose();
}

void DesignEventEmitter::OnFollowInstagram() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->OnFollowInstagram();
}

void DesignEventEmitter::OnFollowTelegram() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->OnFollowTelegram();
}

void DesignEventEmitter::OnFollowFacebook() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->OnFollowFacebook();
}

void DesignEventEmitter::OnFollowRubika() {
  for (IDesignEventEmitter* emitter : _emitters) emitter->OnFollowRubika();
}

}  // namespace tilvane::analytics
