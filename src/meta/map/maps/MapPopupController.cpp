/*
 * Announces its opening in Awake and, while enabled, follows a map switch through two events: the
 * first makes it transparent, the second closes it. The listeners hold a Ref to the popup and test
 * it, so a late event does not touch a popup that is gone.
 */
#include "meta/map/maps/MapPopupController.h"

#include "app/services/MapData.h"
#include "meta/map/maps/MapPinController.h"
#include "platform/di/Injector.h"
#include "platform/gui/CanvasGroup.h"

namespace tilvane::meta {

void MapPopupController::Inject(di::Injector& in) { in.Optional(mapData); }

void MapPopupController::Awake() {
  if (mapData) mapData->FireOnMapsPopupOpened();
}

void MapPopupController::OnEnable() {
  if (!mapData) return;
  engine::Ref<MapPopupController> self(this);
  _onMapChanged = mapData->OnMapChanged.Add([self] {
    if (self) self->ClosePopup();
  });
  _onMapGoingToChange = mapData->OnMapGoingToChange.Add([self] {
    // Only the alpha changes: the popup has to stay enabled and subscribed, or OnMapChanged could
    // not close it.
    if (self && self->canvasGroup) self->canvasGroup->alpha = 0.0f;
  });
}

void MapPopupController::OnDisable() {
  if (!mapData) return;
  mapData->OnMapChanged.Remove(_onMapChanged);
  mapData->OnMapGoingToChange.Remove(_onMapGoingToChange);
}

MapPinController* MapPopupController::GetPin(int mapIndex) const {
  // Empty slots in the list are skipped, here and below.
  for (MapPinController* pin : pins)
    if (pin && pin->MapIndex() == mapIndex) return pin;
  return nullptr;
}

void MapPopupController::SetPinButtonsInteractability(bool interactable) {
  for (MapPinController* pin : pins)
    if (pin) pin->SetInteractability(interactable);
}

}  // namespace tilvane::meta
