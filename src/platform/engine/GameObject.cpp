/*
 * Forwards creation, lookup and activation changes to the engine in force, so those calls throw
 * std::logic_error when there is none. Questions about an object's place in the tree are answered
 * by walking up the transform parents.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace tilvane::engine {

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) { _isGameObject = true; }

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) { return Engine::Current().CreateGameObject(std::move(name), parent); }

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().Find(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = Engine::Current().FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) { return Engine::Current().FindGameObjectsWithTag(tag); }

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Stored before the engine is told, so OnActiveChanged already reads the new value.
  _activeSelf = active;
  Engine::Current().OnActiveChanged(*this);
}

Scene* GameObject::GetScene() const {
  const Transform* t = _transform;
  while (t->Parent()) t = t->Parent();
  // Only the root's _scene is read; a child's own field has no say.
  return t->gameObject()._scene;
}

std::string GameObject::Path() const {
  std::string path = _name;
  // Grows from the leaf up: "C", then "B/C", then "A/B/C".
  for (const Transform* t = _transform->Parent(); t; t = t->Parent()) path = t->gameObject().Name() + "/" + path;
  return path;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before Register, so whatever that runs can already reach the object.
  c._gameObject = this;
  _components.push_back(std::move(component));
  Engine::Current().Register(c);
}

}  // namespace tilvane::engine
