/*
 * Writes the character's position to its own transform and its facing to the model transform, and
 * LateUpdate turns that facing into a mirrored or unmirrored figure. Walks and poses belong to
 * other components, reached through the facade, and a missing one is skipped.
 */
#include "meta/map/characters/CharacterController.h"

#include <cmath>

#include "meta/map/characters/CharacterMovementController.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

void CharacterController::Awake() { _transform = &transform(); }

// The pose comes last: placing the character may stop a walk, which plays Stand and would replace
// the spawn animation.
void CharacterController::SpawnCharacter(const CharacterSpawnData& spawnData) {
  SetCharacterPosition(spawnData.position, static_cast<float>(spawnData.z));
  SetAngle(spawnData.angle);
  if (facade && facade->newCharacterAnimationController)
    facade->newCharacterAnimationController->PlayAnimation(spawnData.animation, {}, true);
}

void CharacterController::StopMovement() {
  if (facade && facade->characterMovementController) facade->characterMovementController->StopMovement();
}

void CharacterController::SetCharacterPosition(engine::Vector2 position, float z) {
  // A walk left running would write its own position over this one at its next step.
  StopMovement();
  transform().SetPosition({position.x, position.y, z});
}

void CharacterController::SetCharacterPosition(engine::Vector2 position) {
  StopMovement();
  transform().SetPosition({position.x, position.y, transform().Position().z});
}

void CharacterController::SetCharacterPosition(engine::Vector3 position) { transform().SetPosition(position); }

void CharacterController::SetAngle(float angle) {
  if (modelTransform) modelTransform->SetLocalRotation(angle);
}

void CharacterController::LateUpdate() {
  if (!figureTransform || !modelTransform) return;
  // 0 faces up the map, 90 right, 270 left.
  const bool left = std::sin(modelTransform->LocalRotation() * 3.14159265f / 180.0f) < -0.01f;
  // The margin of 0.01 keeps straight up and down (0 and 180) unmirrored, since rounding can make
  // the sine of 180 slightly negative. An angle of 270 or -90 gives -1 and mirrors. Taking the
  // absolute value first keeps the figure's size and stops the sign from flipping every frame.
  const engine::Vector3 scale = figureTransform->LocalScale();
  const float x = left ? -std::fabs(scale.x) : std::fabs(scale.x);
  if (x != scale.x) figureTransform->SetLocalScale({x, scale.y, scale.z});
}

float CharacterController::Angle() const { return modelTransform ? modelTransform->LocalRotation() : 0.0f; }

void CharacterController::SetOutOfTheWorldPosition() {
  // The Vector2 is spelled out to pick the form that stops a walk and leaves the depth alone.
  SetCharacterPosition(engine::Vector2{OutOfTheWorld, OutOfTheWorld});
}

engine::Vector3 CharacterController::Position() const {
  return transform().Position();
}

}  // namespace tilvane::meta
