// Where the application-wide context finds the objects it does not make itself: components authored on the
// context's own object tree, new objects that carry a new component, and views made from object templates.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::app {

namespace detail {

// The one component of its class on the object tree below `root` (inactive objects included), injected
// the first time it is handed out. A missing component is a build error of the context.
template <class T>
class HierarchyProvider final : public di::Provider {
 public:
  HierarchyProvider(di::DiContainer& container, engine::GameObject& root) : _container(container), _root(root) {}
  void* Get() override {
    if (_component == nullptr) {
      T* found = _root.GetComponentInChildren<T>(true);
      if (found == nullptr) {
        throw std::runtime_error("[ProjectContext]: no " + di::TypeName(typeid(T)) + " on the object tree of " +
                                 _root.Name());
      }
      _component = found;
      _container.Inject(*found);
    }
    return _component;
  }

 private:
  di::DiContainer& _container;
  engine::GameObject& _root;
  T* _component = nullptr;
};

// A new object named `name` under `parent`, holding a new T; it lives as long as the parent.
template <class T>
class NewObjectProvider final : public di::Provider {
 public:
  NewObjectProvider(di::DiContainer& container, engine::GameObject& parent, std::string name)
      : _container(container), _parent(parent), _name(std::move(name)) {}
  void* Get() override {
    if (_component == nullptr) {
      engine::GameObject& object = engine::Engine::Current().CreateGameObject(_name, &_parent.transform());
      T& component = object.AddComponent<T>();
      _component = &component;
      _container.Inject(component);
    }
    return _component;
  }

 private:
  di::DiContainer& _container;
  engine::GameObject& _parent;
  std::string _name;
  T* _component = nullptr;
};

// The component T of a new object built from the object template at `path`, under `parent`.
template <class T>
class TemplateObjectProvider final : public di::Provider {
 public:
  TemplateObjectProvider(di::DiContainer& container, std::string path, engine::GameObject& parent)
      : _container(container), _path(std::move(path)), _parent(parent) {}
  void* Get() override {
    if (_component == nullptr) {
      T& component = engine::Resources::Instantiate<T>(_path, &_parent.transform());
      _component = &component;
      _container.Inject(component);
    }
    return _component;
  }

 private:
  di::DiContainer& _container;
  std::string _path;
  engine::GameObject& _parent;
  T* _component = nullptr;
};

// Makes a T from the object template at the resource path passed to Create; the view and every injectable
// component of its objects are injected before they wake.
template <class T>
class TemplatePathRecipe final : public di::IFactory<T*, std::string> {
 public:
  explicit TemplatePathRecipe(di::DiContainer& container) : _container(container) {}
  T* Create(std::string path) override {
    return &di::detail::InstantiateInjected<T>(_container, path, di::Placement{});
  }

 private:
  di::DiContainer& _container;
};

}  // namespace detail

template <class T>
std::function<std::unique_ptr<di::Provider>(di::DiContainer&)> FromHierarchy(engine::GameObject& root) {
  return [&root](di::DiContainer& container) { return std::make_unique<detail::HierarchyProvider<T>>(container, root); };
}

// Binds the component of class T found on the object tree below `root`.
template <class T>
void BindFromHierarchy(di::DiContainer& container, engine::GameObject& root) {
  container.Bind<T>().template FromProvider<T>(FromHierarchy<T>(root));
}

template <class T>
std::function<std::unique_ptr<di::Provider>(di::DiContainer&)> FromNewObject(engine::GameObject& parent,
                                                                             std::string name) {
  return [&parent, name](di::DiContainer& container) {
    return std::make_unique<detail::NewObjectProvider<T>>(container, parent, name);
  };
}

template <class T>
std::function<std::unique_ptr<di::Provider>(di::DiContainer&)> FromTemplate(std::string path, engine::GameObject& parent) {
  return [path, &parent](di::DiContainer& container) {
    return std::make_unique<detail::TemplateObjectProvider<T>>(container, path, parent);
  };
}

template <class T>
std::function<std::unique_ptr<di::IFactory<T*, std::string>>(di::DiContainer&)> FromTemplatePath() {
  return [](di::DiContainer& container) { return std::make_unique<detail::TemplatePathRecipe<T>>(container); };
}

}  // namespace tilvane::app
