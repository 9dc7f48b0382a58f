// Places a character: on a spawn placement (position, depth, facing, pose), at a point, or out of the world
// (far off the map at (-1000, -1000), keeping its depth). Placing it stops a walk, except for the 3-D form
// the walk itself uses. The facing is the model's rotation about the depth axis; the flat figure drawn for it
// is never turned over, only mirrored when the facing points left.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::meta {

class CharacterFacade;
struct CharacterSpawnData;

class CharacterController final : public engine::Component {
 public:
  static constexpr float OutOfTheWorld = -1000.0f;

  CharacterFacade* facade = nullptr;
  engine::Transform* modelTransform = nullptr;
  // The drawn figure, when it is not the model itself.
  engine::Transform* figureTransform = nullptr;

  void SpawnCharacter(const CharacterSpawnData& spawnData);
  void SetCharacterPosition(engine::Vector2 position, float z);
  void SetCharacterPosition(engine::Vector2 position);
  void SetCharacterPosition(engine::Vector3 position);
  void SetAngle(float angle);
  [[nodiscard]] float Angle() const;
  void SetOutOfTheWorldPosition();
  [[nodiscard]] engine::Vector3 Position() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  void StopMovement();
  engine::Transform* _transform = nullptr;
};

}  // namespace tilvane::meta
