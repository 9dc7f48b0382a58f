/*
 * Keeps the tree of transforms and converts between local and world space by combining the
 * ancestors' maps on each call, with nothing cached. Each child stores its slot in its parent's
 * list. Detaching a child from the middle leaves a null hole there instead of shifting the others,
 * so code that needs real indices calls Compacted first, which closes the holes and renumbers the
 * slots.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace tilvane::engine {
namespace {

// A 2D affine map (rotation about z, scale, translation) with z carried as an offset.
struct Affine {
  // The local x axis maps to (a, b) and the local y axis to (c, d).
  float a = 1, b = 0, c = 0, d = 1;  // [a c; b d]
  float tx = 0, ty = 0, tz = 0;
  float sz = 1;

  static Affine Of(Vector3 position, float degrees, Vector3 scale) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    Affine m;
    // Scale comes before rotation: 90 degrees with scale (2, 1) gives a 0, b 2, c -1, d 0, so the
    // local point (1, 0) lands on (0, 2).
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    m.tz = position.z;
    m.sz = scale.z;
    return m;
  }
  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * sz + tz}; }
  // The inner map is applied first: outer.Then(inner).Apply(p) equals outer.Apply(inner.Apply(p)).
  Affine Then(const Affine& inner) const {  // this * inner
    Affine m;
    m.a = a * inner.a + c * inner.b;
    m.b = b * inner.a + d * inner.b;
    m.c = a * inner.c + c * inner.d;
    m.d = b * inner.c + d * inner.d;
    m.tx = a * inner.tx + c * inner.ty + tx;
    m.ty = b * inner.tx + d * inner.ty + ty;
    m.tz = inner.tz * sz + tz;
    m.sz = sz * inner.sz;
    return m;
  }
  Vector3 InverseApply(Vector3 p) const {
    const float det = a * d - b * c;
    // A scale of zero flattens the map and leaves no inverse; the origin is returned instead of
    // dividing by zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det, sz != 0 ? (p.z - tz) / sz : 0.0f};
  }
};

Affine WorldMatrix(const Transform* t) {
  Affine m = Affine::Of(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  // Climbs to the root, putting each parent's map outside what is gathered so far.
  for (const Transform* p = t->Parent(); p; p = p->Parent()) m = Affine::Of(p->LocalPosition(), p->LocalRotation(), p->LocalScale()).Then(m);
  return m;
}

Affine ParentMatrix(const Transform* t) { return t->Parent() ? WorldMatrix(t->Parent()) : Affine{}; }

}  // namespace

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child index out of bounds: " + std::to_string(index));
  return Compacted()[static_cast<std::size_t>(index)];
}

const std::vector<Transform*>& Transform::Compacted() const {
  if (_holes != 0) {
    // Erasing keeps the order of the remaining children, but it moves them, so no iterator into
    // the list may be held across this call.
    std::erase(_children, nullptr);
    _holes = 0;
    Renumber(0);
  }
  return _children;
}

// Reads through every entry from `from` on, so there must be no holes in that range.
void Transform::Renumber(std::size_t from) const {
  for (std::size_t i = from; i < _children.size(); ++i) _children[i]->_slot = i;
}

// Goes down one name per part, and an empty path gives this transform. The first match at each
// level is final: if the first "A" has no "B", "A/B" fails even when a second "A" has one.
// Children being destroyed are skipped, so a replacement of the same name is found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->Compacted())
      if (child->gameObject().Name() == name && !child->gameObject().IsDestroying()) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  // A root has no parent list to index, so its place is counted among the scene's roots.
  if (!_parent) {
    Scene* scene = gameObject().GetScene();
    if (!scene) return 0;
    auto roots = scene->GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (&roots[i]->transform() == this) return static_cast<int>(i);
    return 0;
  }
  _parent->Compacted();
  return static_cast<int>(_slot);
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  // Until the holes are closed, _slot counts them too and isn't the sibling index.
  _parent->Compacted();
  auto& siblings = _parent->_children;
  const std::size_t from = _slot;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index is the place after removal: moving A to 2 in A B C D gives B C A D. Slots change
  // only from the smaller of the old and new places on.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  _parent->Renumber(std::min(from, static_cast<std::size_t>(index)));
}

void Transform::SetAsLastSibling() {
  // One past the end; once this transform is taken out, the clamp makes it the last place.
  if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// A transform counts as its own child here, which is how SetParent also refuses to put one under
// itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &other) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  // The last child can be popped without moving others; any other leaves a hole, so their slots
  // stay right and detaching takes constant time.
  if (_slot + 1 == siblings.size()) {
    siblings.pop_back();
  } else {
    siblings[_slot] = nullptr;
    ++_parent->_holes;
  }
  _parent = nullptr;
}

void Transform::AdoptLast(Transform& child) {
  child._parent = this;
  child._slot = _children.size();
  _children.push_back(&child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) throw std::invalid_argument("Transform.SetParent: a transform cannot become a child of its own descendant");
  // The world values and the scene are read while the old parent is still linked, since they are
  // worked out through it.
  const Vector3 worldPosition = Position();
  const float worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  Scene* scene = gameObject().GetScene();

  DetachFromParent();
  _parent = parent;
  if (parent) parent->AdoptLast(*this);
  else gameObject()._scene = scene;  // a new root stays in the scene it was in

  if (worldPositionStays) {
    // Runs after the new parent is linked, because both setters convert through the current
    // parent.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    auto safeDiv = [](float v, float by) { return std::fabs(by) < 1e-12f ? v : v / by; };
    // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the parent's
    // scale is near zero, the world value is kept as it is.
    _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y), safeDiv(worldScale.z, parentScale.z)};
  }
  // The new parent may differ from the old one in being active, so the engine is told. Without a
  // current engine the move still works.
  if (Engine::HasCurrent()) Engine::Current().OnActiveChanged(gameObject());
}

Vector3 Transform::Position() const { return ParentMatrix(this).Apply(_localPosition); }

void Transform::SetPosition(Vector3 world) { _localPosition = ParentMatrix(this).InverseApply(world); }

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
  float r = _localRotation;
  for (const Transform* p = _parent; p; p = p->_parent) r += p->_localRotation;
  return r;
}

void Transform::SetRotation(float degrees) { _localRotation = degrees - (_parent ? _parent->Rotation() : 0.0f); }

Vector3 Transform::LossyScale() const {
  Vector3 s = _localScale;
  // Multiplies axis by axis and leaves rotation out, so below rotated, unevenly scaled parents it
  // only approximates the true scale.
  for (const Transform* p = _parent; p; p = p->_parent) s = Vector3::Scale(s, p->_localScale);
  return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldMatrix(this).Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldMatrix(this).InverseApply(world); }

}  // namespace tilvane::engine
