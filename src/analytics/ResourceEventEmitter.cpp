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

void ResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                                          const std::vector<app::ShopItem>& rewardItems) {
  for (IResourceEventEmitter* emitter : _emitters)
    emitter->SourceResourcesFromDayComplete(dayNumber, boxTaskNumber, rewardItems);
}

}  // namespace tilvane::analytics
