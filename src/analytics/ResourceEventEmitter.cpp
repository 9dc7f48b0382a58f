#include "analytics/ResourceEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IResourceEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ResourceEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void ResourceEventEmitter::InventoryFailed(const std::string& origin, int missingCoins, int count) {
  ForwardToAll(_emitters, "Resource.InventoryFailed", [&](IResourceEventEmitter& e) { e.InventoryFailed(origin, missingCoins, count); });
}

void ResourceEventEmitter::SinkGemForExtraMove(int price) {
  ForwardToAll(_emitters, "Resource.SinkGemForExtraMove", [&](IResourceEventEmitter& e) { e.SinkGemForExtraMove(price); });
}

void ResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                                          const std::vector<app::ShopItem>& rewardItems) {
  ForwardToAll(_emitters, "Resource.SourceResourcesFromDayComplete", [&](IResourceEventEmitter& e) { e.SourceResourcesFromDayComplete(dayNumber, boxTaskNumber, rewardItems); });
}

}  // namespace tilvane::analytics
