/*
 * Walks the popup paths named by four offer lists and registers a titled template for each path
 * inside the resource root. The special and starter lists share one controller and title, the two
 * double lists another. Without an offers config nothing is registered.
 */
#include "meta/flow/MapPopupTemplates.h"

#include "app/config/OffersConfig.h"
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
    // The order decides when lists share a path, since a registered path is skipped: one named by
    // both specialOffer and doubleOffer keeps the special offer's controller.
    each(offers->specialOffer, special);
    each(offers->starterOffer, special);
    each(offers->doubleOffer, doubled);
    each(offers->decorativeDoubleOffer, doubled);
  }
}

}  // namespace tilvane::meta
