// The small injection scopes of the board's entity views: for each view a child container of the level's,
// standing for the view's object tree, filled once by the view's installer component when the view object is
// made (for pooled views once per pooled object). The level's container owns them: when the level ends its
// views go first, then their scopes, so nothing a view holds outlives what it points at.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/Provider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace tilvane::board_view {

class ViewScopes final : public di::IDisposable {
 public:
  // Builds the scope of the view rooted at `root` with its installer component TInstaller (any component
  // with InstallBindings(DiContainer&)), under the level's container `parent`. Throws when the view has no
  // such installer.
  template <class TInstaller>
  di::DiContainer& Build(engine::GameObject& root, di::DiContainer& parent) {
    auto* installer = root.GetComponent<TInstaller>();
    if (!installer) throw std::runtime_error("view \"" + root.Name() + "\" has no installer");
    auto container = std::make_unique<di::DiContainer>(&parent);
    container->SetObjects({&root, nullptr});
    installer->InstallBindings(*container);
    container->FlushBindings();
    container->CloseBindings();
    _scopes.push_back({engine::Ref<engine::GameObject>(root), std::move(container)});
    return *_scopes.back().container;
  }

  // The views still alive are destroyed at once, then their scopes.
  void Dispose() override;

 private:
  struct Scope {
    engine::Ref<engine::GameObject> view;
    std::unique_ptr<di::DiContainer> container;
  };
  std::vector<Scope> _scopes;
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
