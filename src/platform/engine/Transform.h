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

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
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

  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition;
  Vector3 _localScale = Vector3::One();
  float _localRotation = 0.0f;
};

}  // namespace tilvane::engine
