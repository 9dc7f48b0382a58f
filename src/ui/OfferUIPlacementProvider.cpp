#include "ui/OfferUIPlacementProvider.h"

#include "app/config/OffersConfig.h"
#include "economy/offers/OfferManager.h"
#include "platform/di/Injector.h"

namespace tilvane::ui {

void OfferUIPlacementProvider::Inject(di::Injector& in) { in.Optional(_offerManager); }

std::vector<std::pair<int, std::string>> OfferUIPlacementProvider::GetElements(app::UIPlacement place) {
  std::vector<std::pair<int, std::string>> elements;
  if (_offerManager == nullptr) return elements;
  for (app::OfferType type : _offerManager->GetActiveOfferTypes()) {
    const app::LocalOfferProperties* properties = _offerManager->GetLocalOfferProperties(type);
    if (properties == nullptr) continue;
    for (const app::OfferPlacementInfo& info : properties->placements)
      if (info.placement == place && !info.itemPrefab.empty()) elements.emplace_back(info.priority, info.itemPrefab);
  }
  return elements;
}

}  // namespace tilvane::ui
