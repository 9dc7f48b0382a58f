/*
 * Gathers what the variations popup needs from the selected map object and ties the popup's life
 * to the main canvas and the map state. CanShow is the gate for the rest: GetFactoryParam reads
 * the selected facade without testing it, so it may run only while an object is selected. The
 * close callback travels inside the popup's data and captures this handler, which therefore has to
 * outlive the popup.
 */
#include "meta/flow/ObjectVariationPopupHandler.h"

#include "app/services/MapData.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void ObjectVariationPopupHandler::Inject(di::Injector& in) {
  PopupHandlerViaFactory::Inject(in);
  in(_mapData)(_metaGameStateManager)(_mapHud);
}

bool ObjectVariationPopupHandler::CanShow() { return _mapData->SelectedObjectFacade != nullptr; }

void ObjectVariationPopupHandler::OnShow() {
  if (MainCanvasController* canvas = _mapHud->MainCanvas()) canvas->MoveOutObjects();
}

VariationPopupData ObjectVariationPopupHandler::GetFactoryParam() {
  VariationPopupData data;
  ObjectFacade* facade = _mapData->SelectedObjectFacade;
  data.facade = facade;
  data.isFirstTime = false;
  // Only the plain variations depend on this test; the static look and the extra looks are added
  // below either way.
  if (facade->objectController != nullptr && facade->objectController->HasVariationPopup()) {
    for (ObjectVariationController* loaded : facade->VariationsLoaded)
      if (loaded) data.variationSprites.push_back(loaded->variationIcon);
  }
  data.staticVariation = facade->StaticVariationLoaded;
  for (ExtraVariationController* loaded : facade->ExtraVariationsLoaded)
    if (loaded) data.extraVariationsData.push_back({loaded->variationIcon, loaded->extraVariationId});
  data.OnCloseCallback = [this](const VariationButtonData&) { OnVariationPopupClosed(); };
  return data;
}

void ObjectVariationPopupHandler::OnVariationPopupClosed() {
  // The state is asked for first and read back afterwards: if it is still Task, a task holds the
  // map and the side objects stay out.
  _metaGameStateManager->ChangeState(MetaSceneState::Default);
  if (_metaGameStateManager->CurrentState() == MetaSceneState::Task) return;
  if (MainCanvasController* canvas = _mapHud->MainCanvas()) canvas->MoveInObjects();
}

}  // namespace tilvane::meta
