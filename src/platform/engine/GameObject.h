// A node of the scene graph: a name, a tag, a layer, an active flag, a Transform and its components.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tilvane::engine {

class Scene;

class GameObject final : public Object {
 public:
  // Made in the active scene under `parent` (or at the root). Same as Engine::Current().CreateGameObject.
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  // The first active object with this name, or the object at a path of names from a root ("A/B/C").
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& transform() const { return *_transform; }
  Scene* GetScene() const;
  // Names from the root down, joined with '/'.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref)._typeIndex = ComponentTypeIndex<T>();
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // This object and its descendants, depth first; inactive ones only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(*this, includeInactive, out);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Engine;
  friend class Transform;
  GameObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  static void CollectInChildren(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go.ActiveInHierarchy()) return;
    for (const auto& c : go._components)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    for (Transform* child : go._transform->Children()) CollectInChildren<T>(child->gameObject(), includeInactive, out);
  }

  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  Scene* _scene = nullptr;  // the scene of a root object; children follow their root
  Transform* _transform = nullptr;
  std::uint32_t _slot = 0;        // where the engine keeps it, in creation order
  bool _destroyed = false;        // its destruction has run (OnDisable and OnDestroy of its components)
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tilvane::engine
