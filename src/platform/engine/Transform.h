// Position, scale and z-rotation of a GameObject within its parent, and the object tree itself.
#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {

class Transform final : public Component {
 public:
  Transform* Parent() const { return _parent; }
  Transform& Root();
  // worldPositionStays keeps the world position, scale and rotation; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int ChildCount() const { return static_cast<int>(Compacted().size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return Compacted(); }
  // A child by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& other) const;

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) { _localPosition = p; }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) { _localScale = s; }
  // Degrees about the z axis, counter-clockwise.
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) { _localRotation = degrees; }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  float Rotation() const;
  void SetRotation(float degrees);
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();
  void AdoptLast(Transform& child);
  // A detached child leaves a hole in its parent's list, closed the next time the list is read, so destroying
  // many children of one object costs the same per child however many siblings they have.
  const std::vector<Transform*>& Compacted() const;
  void Renumber(std::size_t from) const;

  Transform* _parent = nullptr;
  mutable std::vector<Transform*> _children;
  mutable std::size_t _holes = 0;
  mutable std::size_t _slot = 0;  // this transform's place in its parent's list, holes counted
  Vector3 _localPosition;
  Vector3 _localScale = Vector3::One();
  float _localRotation = 0.0f;
};

}  // namespace tilvane::engine
