/*
 * Walks a character along waypoints as one tween sequence and turns it by tweening the model's
 * angle. Each leg faces its target as it starts, through LookAt, SetDirection and the conversion
 * from map direction to model angle. The walk and the turn are held in separate tweens, so
 * StopMovement ends the walk and leaves a turn running.
 */
#include "meta/map/characters/CharacterMovementController.h"

#include <cmath>

#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/characters/CharacterController.h"
#include "meta/map/characters/NewCharacterAnimationController.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {
namespace {

constexpr float DegreesPerRadian = 57.29578f;

}  // namespace

void CharacterMovementController::Inject(di::Injector& in) { in.Optional(cameraMotionController); }

// Both tweens write to transforms, so they end with the component.
void CharacterMovementController::OnDestroy() {
  _sequence.Kill();
  _rotation.Kill();
}

// Starts a new walk from wherever the character stands. An empty path calls back at once and
// leaves a walk already under way untouched.
void CharacterMovementController::Move(const CharacterMovementData& data, std::function<void()> callback) {
  std::vector<CharacterMovementWaypoint> waypoints = data.waypoints;
  if (waypoints.empty()) {
    if (callback) callback();
    return;
  }
  NewCharacterAnimationController* animation =
      characterFacade ? characterFacade->newCharacterAnimationController : nullptr;
  if (animation) animation->PlayAnimation(app::CharacterAnimation::Walk, {}, false);
  if (data.startFromFirstWaypoint) {
    // Copied before the erase, which would invalidate a reference into the vector.
    const TaskWorldPoint first = waypoints.front().position;
    waypoints.erase(waypoints.begin());
    transform().SetPosition({first.x, first.y, first.z});
  }
  if (data.lockCameraOnCharacter && cameraMotionController) cameraMotionController->LockCameraOnCharacter(characterFacade);

  // Kills the old walk directly instead of through StopMovement, which would replace the Walk pose
  // started above with Stand. The old walk's callback is dropped.
  _sequence.Kill();
  _isMoving = true;
  tween::Sequence sequence = tween::NewSequence();
  engine::Vector3 from = transform().Position();
  engine::Ref<CharacterMovementController> self(this);
  for (const CharacterMovementWaypoint& waypoint : waypoints) {
    const engine::Vector3 to{waypoint.position.x, waypoint.position.y, waypoint.position.z};
    // Measured on the map plane, so a change of depth adds no time: from (0, 0) to (3, 4) at speed
    // 2 takes 5 / 2 = 2.5 s. A speed of zero gives a duration of 0 instead of a division by zero.
    const float distance = engine::Vector2::Distance({from.x, from.y}, {to.x, to.y});
    const float duration = characterMovementSpeed > 0.0f ? distance / characterMovementSpeed : 0.0f;
    tween::Tween leg = tween::To<engine::Vector3>(
        [self] { return self ? self->transform().Position() : engine::Vector3{}; },
        [self](engine::Vector3 p) {
          if (self) self->transform().SetPosition(p);
        },
        to, duration);
    // The facing is worked out when the leg starts, with the character at the previous waypoint;
    // computed here, every leg would be aimed from the walk's starting point.
    leg.SetEase(tween::Ease::Linear).OnStart([self, to] {
      if (self) self->LookAt(to);
    });
    sequence.Append(leg);
    from = to;
  }
  sequence.OnComplete([self, done = std::move(callback)] {
    // The flag and the Stand pose come before the callback, which may start the next walk; set
    // afterwards, they would mark that walk as stopped and replace its pose.
    if (!self) return;
    self->_isMoving = false;
    if (self->characterFacade && self->characterFacade->newCharacterAnimationController)
      self->characterFacade->newCharacterAnimationController->PlayAnimation(app::CharacterAnimation::Stand, {}, false);
    if (done) done();
  });
  _sequence = sequence;
}

void CharacterMovementController::StopMovement() {
  // Placing a character calls this too, so without the check a character standing still would lose
  // its current pose to Stand.
  if (!_isMoving) return;
  _isMoving = false;
  _sequence.Kill();
  if (characterFacade && characterFacade->newCharacterAnimationController)
    characterFacade->newCharacterAnimationController->PlayAnimation(app::CharacterAnimation::Stand, {}, false);
}

void CharacterMovementController::LookAt(engine::Vector3 position) {
  const engine::Vector3 at = transform().Position();
  SetDirection({position.x - at.x, position.y - at.y});
}

// Undoes the map's two-to-one slant: the screen direction (2, 1) becomes (1, 0), a straight ground
// axis.
engine::Vector2 CharacterMovementController::CartToIso(engine::Vector2 d) {
  return {(d.y + d.x / 2.0f) / 2.0f, (d.y - d.x / 2.0f) / 2.0f};
}

float CharacterMovementController::DirectionAngle(engine::Vector2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length <= 0.00001f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  const float x = std::clamp(v.x / length, -1.0f, 1.0f);
  const float angle = std::acos(x) * DegreesPerRadian;
  // acos covers 0 to 180 alone; the sign of y tells the lower half apart.
  return v.y < 0.0f ? -angle : angle;
}

void CharacterMovementController::SetDirection(engine::Vector2 direction) {
  // The 45 makes up for the slanted axes. Up (0, 1) converts to (0.5, 0.5), an angle of 45, and
  // gives 0; right (1, 0) converts to (0.25, -0.25), an angle of -45, and gives 90; left gives
  // -90, which mirrors the figure.
  const float angle = 45.0f - DirectionAngle(CartToIso(direction));
  if (characterFacade && characterFacade->characterController) {
    characterFacade->characterController->SetAngle(angle);
  } else if (modelTransform) {
    modelTransform->SetLocalRotation(angle);
  }
}

// Times the shorter arc: from 350 to 10 the difference is 340, so 20 degrees count, about 0.11 s
// at 180 degrees per second.
float CharacterMovementController::RotationDuration(float from, float to, float speed) {
  const float d = std::fmod(std::fabs(to - from), 360.0f);
  return speed > 0.0f ? std::min(d, 360.0f - d) / speed : 0.0f;
}

void CharacterMovementController::Rotate(float angle, std::function<void()> callback) {
  engine::Transform* model = modelTransform;
  if (!model) {
    if (callback) callback();
    return;
  }
  const float from = model->LocalRotation();
  // The short way round: 350 to 10 turns 20 degrees forward, not 340 back.
  float delta = std::fmod(angle - from, 360.0f);
  // fmod keeps the sign, so 10 - 350 = -340 needs a full turn added to become 20.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  const float duration = RotationDuration(from, angle, characterRotationSpeed);
  // Two turns at once would both write the same rotation.
  _rotation.Kill();
  engine::Ref<CharacterMovementController> self(this);
  _rotation = tween::To<float>([model] { return model->LocalRotation(); },
                               [self, model](float a) {
                                 if (self) model->SetLocalRotation(a);
                               },
                               from + delta, duration)
                  .OnComplete([self, model, angle, done = std::move(callback)] {
                    // The tween may end outside the usual range, at 370 in the example above; this
                    // sets the requested 10.
                    if (self) model->SetLocalRotation(angle);
                    if (done) done();
                  });
}

}  // namespace tilvane::meta
