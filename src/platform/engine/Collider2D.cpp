#include "platform/engine/Collider2D.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace tilvane::engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  const Vector3 local = transform().InverseTransformPoint(Vector3(world));
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
  const Vector3 local = transform().InverseTransformPoint(Vector3(world));
  const float dx = local.x - offset.x, dy = local.y - offset.y;
  return dx * dx + dy * dy <= radius * radius;
}

}  // namespace tilvane::engine
