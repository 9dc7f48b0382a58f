/*
 * Restarts the idle clip on the characters whenever MapData raises one of three variation events.
 * OnEnable keeps a handle for each subscription and OnDisable hands them back; the listeners
 * capture this object, so one left behind could call into it after its destruction.
 */
#include "side_games/fashion/CharacterAnimationResetController.h"

#include "app/services/MapData.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::side_games {

// MapData is optional: without it nothing is subscribed, and only a direct call to
// ResetAllAnimations has an effect.
void CharacterAnimationResetController::Inject(di::Injector& in) { in.Optional(_mapData); }

void CharacterAnimationResetController::OnEnable() {
  if (_mapData == nullptr) return;
  _onApply = _mapData->OnVariationApply.Add([this] { ResetAllAnimations(); });
  _onClose = _mapData->OnVariationPopupClose.Add([this] { ResetAllAnimations(); });
  _onOpen = _mapData->OnVariationPopupOpen.Add([this] { ResetAllAnimations(); });
}

void CharacterAnimationResetController::OnDisable() {
  if (_mapData == nullptr) return;
  _mapData->OnVariationApply.Remove(_onApply);
  _mapData->OnVariationPopupClose.Remove(_onClose);
  _mapData->OnVariationPopupOpen.Remove(_onOpen);
  // Zero is the fields' unsubscribed value, so no stale handle is kept until the next OnEnable.
  _onApply = _onClose = _onOpen = 0;
}

void CharacterAnimationResetController::ResetAllAnimations() {
  if (characterContainer == nullptr) return;
  for (anim::ClipPlayer* player : characterContainer->gameObject().GetComponentsInChildren<anim::ClipPlayer>(false)) {
    player->Stop();
    player->Play(IdleClip);
  }
}

}  // namespace tilvane::side_games
