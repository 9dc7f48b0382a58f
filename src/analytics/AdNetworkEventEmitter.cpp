#include "analytics/AdNetworkEventEmitter.h"

#include "analytics/IAdNetworkEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void AdNetworkEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void AdNetworkEventEmitter::OnAdReady(storage::AdZone adZone) {
  for (IAdNetworkEventEmitter* emitter : _emitters) emitter->OnAdReady(adZone);
}

void AdNetworkEventEmitter::OnAdRequest(storage::AdZone adZone, storage::AdNetwork network) {
  for (IAdNetworkEventEmitter* emitter : _emitters) emitter->OnAdRequest(adZone, network);
}

}  // namespace tilvane::analytics
