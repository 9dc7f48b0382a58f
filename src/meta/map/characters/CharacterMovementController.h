// Walks a character along waypoints at `characterMovementSpeed` world units a second (each leg as long as
// its distance in the map plane), facing each waypoint as its leg starts, and turns it in place at
// `characterRotationSpeed` degrees a second the short way round. The map is drawn isometrically, so a
// direction on screen is turned into the map's diamond grid before it becomes a facing angle.
//
// A walk plays Walk while it runs and Stand when it ends or is stopped; a new walk kills the previous one
// without its callback.
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class CameraMotionController;
class CharacterFacade;
struct CharacterMovementData;

class CharacterMovementController final : public engine::Component {
 public:
  void Inject(di::Injector& in);

  CameraMotionController* cameraMotionController = nullptr;
  float characterMovementSpeed = 2.0f;
  float characterRotationSpeed = 180.0f;
  CharacterFacade* characterFacade = nullptr;
  engine::Transform* modelTransform = nullptr;

  void Move(const CharacterMovementData& data, std::function<void()> callback);
  void StopMovement();
  [[nodiscard]] bool IsMoving() const { return _isMoving; }
  void LookAt(engine::Vector3 position);
  void SetDirection(engine::Vector2 direction);
  void Rotate(float angle, std::function<void()> callback);

  // The screen direction in the map's isometric grid.
  static engine::Vector2 CartToIso(engine::Vector2 direction);
  // Degrees from the x axis, negative below it; 0 for a vector of no length.
  static float DirectionAngle(engine::Vector2 v);
  // Seconds a turn from `from` to `to` takes at `speed` degrees a second, the short way round.
  static float RotationDuration(float from, float to, float speed);

  void OnDestroy() override;

 private:
  tween::Tween _sequence;
  tween::Tween _rotation;
  bool _isMoving = false;
};

}  // namespace tilvane::meta
