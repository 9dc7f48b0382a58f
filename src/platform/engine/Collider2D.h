// Shapes that pointer input hits in the world.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {

class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = false;
  virtual bool OverlapPoint(Vector2 world) const = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size = Vector2::One();
  bool OverlapPoint(Vector2 world) const override;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vector2 world) const override;
};

}  // namespace tilvane::engine
