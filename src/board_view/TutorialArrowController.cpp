/*
 * Projects the named object's world position through the main camera to place the arrow, then adds
 * the turn for the step's direction to its local rotation.
 */
#include "board_view/TutorialArrowController.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::board_view {

float TutorialArrowController::TurnDegrees(board::Side direction) {
  switch (direction) {
    case board::Side::Right: return 90.0f;
    case board::Side::Top: return 180.0f;
    case board::Side::Left: return 270.0f;
    default: return 0.0f;
  }
}

void TutorialArrowController::Setup(const board::TutorialHandData& data) {
  _tutorialHandData = data;
  // An empty name skips the scene search. Without a target or a main camera only the placement is
  // left out; the turn below still happens.
  const engine::GameObject* target = data.ObjectToPointAt.empty() ? nullptr : engine::GameObject::Find(data.ObjectToPointAt);
  engine::Camera* camera = engine::Camera::Main();
  if (target != nullptr && camera != nullptr) {
    ui::UIHelper::PlaceAtScreenPoint(transform(), camera->WorldToScreenPoint(target->transform().Position()));
  }
  // The turn is relative: an arrow standing at 30 degrees with direction Top ends at 210.
  transform().SetLocalRotation(transform().LocalRotation() + TurnDegrees(data.Direction));
}

}  // namespace tilvane::board_view
