// Plain settings of bodies and colliders, shared by the physics module's headers.
#pragma once
#include "platform/engine/Math.h"

namespace tilvane::physics {

using engine::Vector2;

enum class BodyType { Static, Kinematic, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  Vector2 position;
  float angle = 0.0f;  // degrees, counter-clockwise
  float gravityScale = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.0f;
  bool fixedRotation = false;
  // Continuous collision against other moving bodies too (against static ones it is always on): a fast
  // small body never tunnels through a thin moving wall.
  bool bullet = false;
  void* userData = nullptr;
};

struct ColliderDef {
  Vector2 offset;       // in the body's space
  float angle = 0.0f;   // boxes only, degrees
  float density = 1.0f;
  float friction = 0.4f;
  float restitution = 0.0f;
  bool isTrigger = false;
  void* userData = nullptr;
};

}  // namespace tilvane::physics
