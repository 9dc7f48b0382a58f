#include "analytics/ResourceEventEmitter.h"

#include "analytics/IResourceEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ResourceEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void ResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  for (IResourceEventEmitter* emitter : _emitters) emitter->InventoryFailed(origin, missingCoins, count);
}

void ResourceEventEmitter::SinkGemForExtraMove(int price) {
  for (IResourceEventEmitter* emitter : _emitters) emitter->SinkGemForExtraMove(price);
}

}  // namespace tilvane::analytics
