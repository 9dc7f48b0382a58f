// One collider of a body: a circle, a box, or a polygon outline (split into convex pieces when it is not
// convex). Owned by its body; a pointer to it stays valid until the body or the collider is destroyed.
// A disabled collider touches nothing, is found by no query and raises no event; a trigger reports what
// enters it and pushes nothing.
#pragma once
#include <span>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

class b2Fixture;

namespace tilvane::physics {

class Body;

class Collider {
 public:
  enum class Shape { Circle, Box, Polygon };

  Collider(const Collider&) = delete;
  Collider& operator=(const Collider&) = delete;
  ~Collider();

  Body& GetBody() const { return *_body; }
  Shape GetShape() const { return _shape; }
  bool IsTrigger() const { return _def.isTrigger; }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  void* UserData() const { return _def.userData; }
  void SetUserData(void* data) { _def.userData = data; }

  float Radius() const { return _radius; }
  void SetRadius(float radius);  // circles
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);  // boxes
  const std::vector<Vector2>& Path() const { return _path; }
  void SetPath(std::span<const Vector2> path);  // polygons; an empty path leaves no shape
  std::size_t PieceCount() const { return _fixtures.size(); }

  // The colliders this one touches now, each once: for a trigger, those overlapping it; for a solid one,
  // those in contact with it. Refills `out`.
  void GetContacts(std::vector<Collider*>& out) const;
  // Every enabled collider of another body, triggers included, whose shape overlaps this one's now, each
  // once, in no set order. Works on a disabled collider too (it asks where the shape would be).
  void Overlap(std::vector<Collider*>& out) const;

 private:
  friend class Body;
  friend class PhysicsWorld;
  Collider(Body& body, Shape shape, const ColliderDef& def);
  void Rebuild();
  void DestroyFixtures();

  Body* _body;
  Shape _shape;
  ColliderDef _def;
  bool _enabled = true;
  float _radius = 0.5f;
  Vector2 _size{1.0f, 1.0f};
  std::vector<Vector2> _path;
  std::vector<b2Fixture*> _fixtures;
};

}  // namespace tilvane::physics
