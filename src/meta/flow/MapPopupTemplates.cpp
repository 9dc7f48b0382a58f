#include "meta/flow/MapPopupTemplates.h"

#include "app/config/OffersConfig.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/services/LogHelper.h"
#include "economy/screens/OfferPlacementCardController.h"
#include "live_events/screens/PassScreenTemplates.h"
#include "meta/flow/MapPopupControllers.h"
#include "meta/flow/PopupTemplatePath.h"

namespace tilvane::meta {

void RegisterCataloguePopupTemplates(const app::UIPrefabs&, const app::OffersConfig* offers) {
  if (offers != nullptr) {
    auto each = [](const app::LocalOffersOfATypeConfig& ofType, auto registerOne) {
      for (const app::LocalOfferProperties& properties : ofType.properties)
        for (const std::string& path : properties.popupPrefabs) registerOne(path);
    };
    // Only paths inside the resource root become templates; a refused one stays unregistered, so its offer
    // cannot show it either.
    auto special = [](const std::string& path) {
      if (IsInsideResourceRoot(path)) RegisterTitledPopupTemplate<SpecialOfferPopupController>(path, "popup.specialOffer");
    };
    auto doubled = [](const std::string& path) {
      if (IsInsideResourceRoot(path)) RegisterTitledPopupTemplate<DoubleOfferPopupController>(path, "popup.doubleOffer");
    };
    each(offers->specialOffer, special);
    each(offers->starterOffer, special);
    each(offers->doubleOffer, doubled);
    each(offers->decorativeDoubleOffer, doubled);
  }
}

void RegisterPlacementCardTemplates(const app::OffersConfig* offers, const app::SeasonPassConfigs* seasonPass,
                                    const app::RewardPassConfigs* rewardPass) {
  // Only paths inside the resource root become templates.
  const auto usable = [](const app::OfferPlacementInfo& info) {
    if (info.itemPrefab.empty() || engine::Resources::HasTemplate(info.itemPrefab)) return false;
    if (IsInsideResourceRoot(info.itemPrefab)) return true;
    app::LogHelper::WriteError("[MapPopupTemplates]: the card template path \"" + info.itemPrefab +
                               "\" leaves the resource root; no card is made there");
    return false;
  };
  if (offers != nullptr) {
    offers->VisitOfferConfigsPerType([&](const app::LocalOffersOfATypeConfig& ofType, app::OfferType type) {
      for (const app::LocalOfferProperties& properties : ofType.properties)
        for (const app::OfferPlacementInfo& info : properties.placements)
          if (usable(info)) economy::RegisterOfferPlacementCardTemplate(info.itemPrefab, type, info.placement);
    });
  }
  for (const auto& [config, rewardPassCard] : {std::pair<const app::SeasonPassBaseConfigs*, bool>{seasonPass, false},
                                               std::pair<const app::SeasonPassBaseConfigs*, bool>{rewardPass, true}}) {
    if (config == nullptr) continue;
    for (const app::OfferPlacementInfo& info : config->goldenTicketOfferPlacements)
      if (usable(info)) live_events::RegisterPassOfferCardTemplate(info.itemPrefab, rewardPassCard);
  }
}

}  // namespace tilvane::meta
