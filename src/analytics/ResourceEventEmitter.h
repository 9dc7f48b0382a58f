// The resource events of the analytics facade, passed to every analytics service.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class IResourceEventEmitter;

class ResourceEventEmitter {
 public:
  void Inject(di::Injector& in);

  void InventoryFailed(const std::string& origin, int missingCoins, int count);
  void SinkGemForExtraMove(int price);
  void SourceResourcesFromDayComplete(int dayNumber, int boxTaskNumber, const std::vector<app::ShopItem>& rewardItems);

 private:
  std::vector<IResourceEventEmitter*> _emitters;
};

}  // namespace tilvane::analytics
