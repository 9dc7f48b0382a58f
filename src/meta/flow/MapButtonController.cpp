/*
 * Start hooks the click and the tutorial event, then sets the button's visibility. A click asks
 * for the popup first and raises Clicked afterwards, even with no popup manager bound.
 */
#include "meta/flow/MapButtonController.h"

#include "app/services/MapData.h"
#include "meta/flow/MapPopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/maps/MapManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void MapButtonController::Inject(di::Injector& in) {
  in.Optional(mapManager).Optional(popupManager).Optional(uiEventManager).Optional(mapData);
}

void MapButtonController::Start() {
  // Both listeners capture this Ref and test it, so a call after the component is gone does
  // nothing.
  engine::Ref<MapButtonController> self(this);
  if (mapButton) {
    auto click = [self] { if (self) self->OnClick(); };
    if (uiEventManager) {
      uiEventManager->SetButtonListener(mapButton, click, true, 0.5f);
    } else {
      mapButton->onClick.Add(click);
    }
  }
  if (mapData) _tutorialStart = mapData->OnMapsTutorialStart.Add([self] { if (self) self->SetupButton(); });
  SetupButton();
}

void MapButtonController::OnDestroy() {
  // An id of 0 means Start added no handler.
  if (mapData && _tutorialStart) mapData->OnMapsTutorialStart.Remove(_tutorialStart);
}

void MapButtonController::SetupButton() {
  // Without a map manager the button is hidden, as if map switching were still locked.
  if (mapButton) mapButton->gameObject().SetActive(mapManager && mapManager->IsMapButtonUnlocked());
}

void MapButtonController::OnClick() {
  if (popupManager) popupManager->ShowPopup<MapPopupHandler>();
  Clicked.Invoke();
}

}  // namespace tilvane::meta
