#include "meta/flow/ObjectVariationPopupHandler.h"

#include "app/services/MapData.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void ObjectVariationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_mapData);
}

bool ObjectVariationPopupHandler::CanShow() { return _mapData->SelectedObjectFacade != nullptr; }

VariationPopupData ObjectVariationPopupHandler::GetFactoryParam() {
  VariationPopupData data;
  ObjectFacade* facade = _mapData->SelectedObjectFacade;
  data.facade = facade;
  data.isFirstTime = false;
  for (ObjectVariationController* loaded : facade->VariationsLoaded)
    if (loaded) data.variationSprites.push_back(loaded->variationIcon);
  for (ExtraVariationController* loaded : facade->ExtraVariationsLoaded)
    if (loaded) data.extraVariationsData.push_back({loaded->variationIcon, loaded->extraVariationId});
  return data;
}

}  // namespace tilvane::meta
