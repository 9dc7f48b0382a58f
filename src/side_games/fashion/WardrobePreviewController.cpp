/*
 * Keeps one yaw and one speed for the previewed model, written by the rotate buttons, the drag
 * handlers and the per-frame update alike. A button sets the speed and holds it; a drag adds to
 * the yaw directly and leaves its last speed behind, which Update carries on and brakes once the
 * drag has ended. Choosing an outfit replaces the children of the spawn transform and can reset
 * the turn.
 */
#include "side_games/fashion/WardrobePreviewController.h"

#include <vector>

#include "app/config/WardrobeConfig.h"
#include "live_events/WardrobeManager.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace tilvane::side_games {

void WardrobePreviewController::Inject(di::Injector& in) { in.Optional(_wardrobeManager); }

void WardrobePreviewController::SetOutfit(const app::WardrobeOutfit& outfit, bool resetRotation) {
  if (outfit.model.empty()) return;
  if (resetRotation) {
    _characterYaw = 0.0f;
    _currentCharacterRotationSpeed = 0.0f;
  }
  if (characterSpawnTransform == nullptr) return;
  // Works on a copy, so the loop does not depend on the child list while children are being
  // destroyed.
  std::vector<engine::Transform*> old(characterSpawnTransform->Children().begin(), characterSpawnTransform->Children().end());
  for (engine::Transform* child : old) engine::Destroy(child->gameObject());
  engine::GameObject* model = engine::Resources::TryInstantiate(outfit.model, characterSpawnTransform);
  if (model == nullptr) return;
  engine::Transform& t = model->transform();
  t.SetLocalPosition(characterPosition);
  t.SetLocalRotation(characterRotation.z);
  t.SetLocalScale(characterScale);
}

void WardrobePreviewController::SetOutfit(app::CharacterType character, bool resetRotation) {
  _character = character;
  if (_wardrobeManager == nullptr) return;
  if (const app::WardrobeOutfit* outfit = _wardrobeManager->GetSelectedOrDefaultOutfit(character)) {
    SetOutfit(*outfit, resetRotation);
  }
}

void WardrobePreviewController::StartButtonRotation(float speed) {
  _preserveCharacterRotationSpeed = true;
  _currentCharacterRotationSpeed = speed;
}

void WardrobePreviewController::StopButtonRotation() {
  // The rotate button calls this on pointer up and on pointer exit, so a repeated stop must not
  // cancel the spin a drag has left.
  if (!_preserveCharacterRotationSpeed) return;
  _currentCharacterRotationSpeed = 0.0f;
  _preserveCharacterRotationSpeed = false;
}

void WardrobePreviewController::RotateCharacter(float degrees) {
  _characterYaw += degrees;
  const float dt = core::Time::DeltaTime();
  // A frame without time (the first, or a paused one) keeps the speed rather than dividing by zero.
  if (dt > 0.0f) _currentCharacterRotationSpeed = degrees / dt;
}

void WardrobePreviewController::OnDragStart() { _useSpeed = false; }

void WardrobePreviewController::OnDrag(float deltaX) {
  const int width = engine::Screen::Width();
  // At -1000 degrees per screen width, 54 pixels on a 1080-pixel screen turn the model by -50
  // degrees.
  if (width > 0) RotateCharacter(dragRotationSpeed * deltaX / static_cast<float>(width));
  _lastDragTime = core::Time::CurrentTime();
}

void WardrobePreviewController::OnDragStop() {
  _useSpeed = true;
  if (core::Time::CurrentTime() - _lastDragTime > RestBeforeReleaseStops) _currentCharacterRotationSpeed = 0.0f;
}

void WardrobePreviewController::Update() {
  const float dt = core::Time::DeltaTime();
  if (_currentCharacterRotationSpeed != 0.0f && _useSpeed) {
    _characterYaw += _currentCharacterRotationSpeed * dt;
  }
  if (!_preserveCharacterRotationSpeed) {
    // With dt = 0.02 and braking 1, a speed of 180 becomes 176.4. A frame long enough to make the
    // factor negative stops the spin instead of reversing it.
    const float factor = 1.0f - dt * rotationBrakingSpeed;
    _currentCharacterRotationSpeed = factor > 0.0f ? _currentCharacterRotationSpeed * factor : 0.0f;
  }
}

}  // namespace tilvane::side_games
