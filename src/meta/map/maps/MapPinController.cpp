/*
 * Reads the selected and unlocked state from the map manager once, in Start, and sets the pin's
 * look from those two flags. OnClick tests the same stored flags and does not ask the manager
 * again. Without a manager both flags are false, so the pin looks locked and a tap does nothing.
 */
#include "meta/map/maps/MapPinController.h"

#include "meta/map/maps/MapManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"

namespace tilvane::meta {

void MapPinController::Inject(di::Injector& in) { in.Optional(mapManager); }

void MapPinController::Start() {
  // Kept before the icon may be swapped for the character picture below.
  if (iconImage) _locationSprite = iconImage->sprite;
  _isSelected = mapManager && mapManager->IsActive(mapIndex);
  _isUnlocked = mapManager && mapManager->IsUnlocked(mapIndex);
  if (lockIcon) lockIcon->SetActive(!_isUnlocked);
  if (pinImage) pinImage->SetActive(_isSelected);
  if (whiteCircleImage) whiteCircleImage->SetActive(!_isUnlocked);
  if (orangeCircleImage) orangeCircleImage->SetActive(_isUnlocked && !_isSelected);
  if (iconImage) iconImage->sprite = _isSelected ? characterSprite : _locationSprite;
  if (_isSelected) transform().SetLocalScale({SelectedScale, SelectedScale, SelectedScale});
  if (button) {
    engine::Ref<MapPinController> self(this);
    button->onClick.Add([self] { if (self) self->OnClick(); });
  }
}

void MapPinController::SetInteractability(bool interactable) {
  if (button) button->interactable = interactable;
}

void MapPinController::OnClick() {
  if (!_isUnlocked || _isSelected || !mapManager) return;
  mapManager->SwitchMap(mapIndex, nullptr, false);
  // Raised once SwitchMap has returned; behind a loading screen the ground is replaced only later.
  Clicked.Invoke();
}

}  // namespace tilvane::meta
