/*
 * Builds one list of (priority, template path) pairs for a place from two sources: the placements
 * of the active offers, then the golden-ticket cards of the two passes. Both sources apply the
 * same filter, and a missing manager simply adds nothing. The list is left unsorted, in the order
 * it was gathered.
 */
#include "ui/OfferUIPlacementProvider.h"

#include "app/config/OffersConfig.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "economy/offers/OfferManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::ui {

void OfferUIPlacementProvider::Inject(di::Injector& in) {
  in.Optional(_offerManager).Optional(_seasonPassManager).Optional(_rewardPassManager);
}

void OfferUIPlacementProvider::AddGoldenTicketCards(const live_events::BaseSeasonPassManager* pass,
                                                    app::UIPlacement place,
                                                    std::vector<std::pair<int, std::string>>& elements) {
  // A null pass is accepted here, so the caller can hand over both optional managers unchecked.
  if (pass == nullptr || !pass->IsEventActive()) return;
  const storage::SeasonPassBaseData* data = pass->GetData();
  const app::SeasonPassBaseConfigs* config = pass->GetConfig();
  if (data == nullptr || config == nullptr || data->IsSeasonPassGoldenTicketPurchased()) return;
  // One pass can add several cards for the same place; an entry with an empty template path is
  // passed over.
  for (const app::OfferPlacementInfo& info : config->goldenTicketOfferPlacements)
    if (info.placement == place && !info.itemPrefab.empty()) elements.emplace_back(info.priority, info.itemPrefab);
}

std::vector<std::pair<int, std::string>> OfferUIPlacementProvider::GetElements(app::UIPlacement place) {
  std::vector<std::pair<int, std::string>> elements;
  if (_offerManager != nullptr) {
    for (app::OfferType type : _offerManager->GetActiveOfferTypes()) {
      const app::LocalOfferProperties* properties = _offerManager->GetLocalOfferProperties(type);
      // An active type without local properties is skipped, and the remaining types still count.
      if (properties == nullptr) continue;
      for (const app::OfferPlacementInfo& info : properties->placements)
        if (info.placement == place && !info.itemPrefab.empty()) elements.emplace_back(info.priority, info.itemPrefab);
    }
  }
  // Both passes go through the shared base type, so one helper applies the same conditions to
  // each.
  AddGoldenTicketCards(_seasonPassManager, place, elements);
  AddGoldenTicketCards(_rewardPassManager, place, elements);
  return elements;
}

}  // namespace tilvane::ui
