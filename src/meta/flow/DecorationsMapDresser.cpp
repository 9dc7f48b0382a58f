/*
 * Ties the offer's purchase event to the look of the map's objects. Initialize subscribes Dress,
 * Dispose takes it off again, and Dress walks the objects against the config's packs. The
 * dependencies are optional: without the offer nothing is subscribed, and without the config or
 * the objects manager Dress does nothing.
 */
#include "meta/flow/DecorationsMapDresser.h"

#include "app/config/DecorativeItemsConfig.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {

void DecorationsMapDresser::Inject(di::Injector& in) { in.Optional(_offer).Optional(_config).Optional(_mapObjectsManager); }

void DecorationsMapDresser::Initialize() {
  // Zero in _bought means not subscribed, so a second Initialize adds no second listener, and one
  // after Dispose subscribes afresh.
  if (_offer && !_bought) _bought = _offer->OnDecorationsBought.Add([this] { Dress(); });
}

void DecorationsMapDresser::Dispose() {
  if (_offer && _bought) _offer->OnDecorationsBought.Remove(_bought);
  _bought = 0;
}

void DecorationsMapDresser::Dress() {
  const app::DecorativeItemsConfig* config = _config;
  if (!config || !_mapObjectsManager) return;
  for (ObjectFacade* facade : engine::Engine::Current().FindObjectsOfType<ObjectFacade>(true)) {
    ObjectExtraVariationController* extras = facade->extraVariationController;
    if (!extras) continue;
    const std::string name = extras->GetObjectName();
    for (const app::DecorativeItemsPack& pack : config->packs) {
      if (!extras->GetExtraVariationProperty(pack.name)) continue;  // not one of the pack's task objects
      _mapObjectsManager->AddUnlockedExtraVariation(name, pack.name);
      const bool renovated = facade->objectController && facade->objectController->IsFirstStepDone;
      // The unlock above has already happened. An object already in an extra variation keeps its
      // present look.
      if (!renovated || extras->IsInExtraVariationMode()) continue;
      _mapObjectsManager->ChooseExtraVariation(name, pack.name);
      extras->ActiveExtraVariation(pack.name);
    }
  }
}

}  // namespace tilvane::meta
