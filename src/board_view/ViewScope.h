// The small injection scope of one entity view: a child container of the level's, standing for the view's
// object tree and owned by a component on the view's root, so it ends with the view. The view's installer
// component fills it once, when the view object is made (for pooled views once per pooled object).
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/di/Provider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

class ViewScope final : public engine::Component {
 public:
  // Builds the scope of the view rooted at `root` with its installer component TInstaller (any component
  // with InstallBindings(DiContainer&)), and returns the scope's container. Throws when the view has no
  // such installer.
  template <class TInstaller>
  static di::DiContainer& Build(engine::GameObject& root, di::DiContainer& parent) {
    auto* installer = root.GetComponent<TInstaller>();
    if (!installer) throw std::runtime_error("view \"" + root.Name() + "\" has no installer");
    auto& scope = root.AddComponent<ViewScope>();
    scope._container = std::make_unique<di::DiContainer>(&parent);
    scope._container->SetObjects({&root, nullptr});
    installer->InstallBindings(*scope._container);
    scope._container->FlushBindings();
    scope._container->CloseBindings();
    return *scope._container;
  }

  di::DiContainer& Container() { return *_container; }

 private:
  std::unique_ptr<di::DiContainer> _container;
};

namespace detail {

// The view's own component of a class: the one on the view object or below it, else a new one on the view
// object; injected from the view's container the first time it is asked for.
template <class T>
class ViewComponentProvider final : public di::Provider {
 public:
  ViewComponentProvider(di::DiContainer& container, engine::GameObject& root) : _container(container), _root(root) {}
  void* Get() override {
    if (_component) return _component;
    T* found = _root.GetComponentInChildren<T>(true);
    _component = found ? found : &_root.AddComponent<T>();
    _container.Inject(*_component);
    return _component;
  }

 private:
  di::DiContainer& _container;
  engine::GameObject& _root;
  T* _component = nullptr;
};

}  // namespace detail

// Binds the view's own T (and its interfaces) as a single of the view's scope.
template <class T, class... TInterfaces>
void BindViewComponent(di::DiContainer& container, engine::GameObject& root) {
  container.Bind<T, TInterfaces...>().template FromProvider<T>(
      [&root](di::DiContainer& c) { return std::make_unique<detail::ViewComponentProvider<T>>(c, root); });
}

// The animation players every entity view binds for itself.
void BindEntityViewPlayers(di::DiContainer& container, engine::GameObject& root);

}  // namespace tilvane::board_view
