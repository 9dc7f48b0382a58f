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
  GuardFamilyOperation("Resource.SinkGemForExtraMove", [&] {
    for (IResourceEventEmitter* e : _emitters) e->SinkGemForExtraMove(price);
    for (IResourceEventEmitter* e : _emitters) e->Sink(app::ResourceType::Coin, price);
  });
}

void ResourceEventEmitter::SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber,
                                                          const std::vector<app::ShopItem>& rewardItems) {
  GuardFamilyOperation("Resource.SourceResourcesFromDayComplete", [&] {
    for (IResourceEventEmitter* e : _emitters) e->SourceResourcesFromDayComplete(dayNumber, boxTaskNumber, rewardItems);
    for (const app::ShopItem& item : rewardItems)
      for (IResourceEventEmitter* e : _emitters) e->Source(item.ResourceType, item.Count);
  });
}

}  // namespace tilvane::analytics
