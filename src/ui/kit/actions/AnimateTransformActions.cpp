/*
 * Binds the position, scale and rotation tweens to the target object's transform through one
 * shared helper.
 */
#include "ui/kit/actions/AnimateTransformActions.h"

#include "platform/engine/GameObject.h"

namespace tilvane::ui::GameActions {

namespace {
// Writes success in both cases. A null Object gives false and an empty target, on which Animate
// logs its warning and ends without a change.
TransformTarget TransformOf(GameAction::ActParameters& parameters, bool& success) {
  success = parameters.Object != nullptr;
  return success ? TransformTarget(parameters.Object->transform()) : TransformTarget();
}
}  // namespace

TransformTarget AnimatePositionAction::InitializeContext(ActParameters& parameters, bool& success) {
  return TransformOf(parameters, success);
}
TransformTarget AnimateScaleAction::InitializeContext(ActParameters& parameters, bool& success) {
  return TransformOf(parameters, success);
}
TransformTarget AnimateRotationAction::InitializeContext(ActParameters& parameters, bool& success) {
  return TransformOf(parameters, success);
}

}  // namespace tilvane::ui::GameActions
