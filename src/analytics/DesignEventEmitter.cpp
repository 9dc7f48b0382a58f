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

}  // namespace tilvane::analytics
