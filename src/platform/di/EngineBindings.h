// The engine-backed kinds of binding: components found among a context's scene objects, new components
// on new objects, views made from templates by resource path (factories and pools). Include this header in
// installers that use FromComponentInHierarchy, FromComponentsInHierarchy, FromNewComponentOnNewGameObject
// or FromComponentInNewTemplate; the context's objects are set with DiContainer::SetObjects.
//
// Everything made here is injected inside an activation batch, so a component's Awake and OnEnable see
// its dependencies (and a factory's arguments) already in place.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/ContextObjects.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IFactory.h"
#include "platform/di/Injector.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/Provider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace tilvane::di {

// A pool of views: idle views are inactive, a spawned view is active.
template <class TValue, class... TArgs>
class ComponentMemoryPool : public MemoryPool<TValue, TArgs...> {
 protected:
  void OnCreated(TValue& item) override { item.gameObject().SetActive(false); }
  void OnSpawned(TValue& item) override { item.gameObject().SetActive(true); }
  void OnDespawned(TValue& item) override { item.gameObject().SetActive(false); }
};

namespace detail {

// The objects components are looked for in: the context's root, or every root object of its scene.
// Throws when the context has no scene objects.
std::vector<engine::GameObject*> SearchRoots(DiContainer& container, const std::type_info& wanted);
// Where new objects of `placement` go (the group child is made on first use).
engine::Transform* ParentFor(DiContainer& container, const Placement& placement);
// Injects every IInjectable component of the tree except `done` (the product, already injected).
void InjectTree(DiContainer& container, engine::GameObject& root, const void* done);
// Destroys the object at the end of the frame when it and the engine are still there.
void DestroyIfAlive(engine::Ref<engine::GameObject>& object);
// "AudioManager" for tilvane::app::AudioManager.
std::string ShortTypeName(const std::type_info& type);

// Makes the template's objects and injects the product component found in them (on the root, else the
// first one below it, inactive ones included). The objects are destroyed again when injection fails.
template <class T>
T& InstantiateInjected(DiContainer& container, std::string_view path, const Placement& placement,
                       std::span<FactoryArgument> arguments = {}) {
  engine::Engine& engine = engine::Engine::Current();
  engine::Engine::ActivationBatch batch(engine);
  engine::GameObject& root = engine::Resources::Instantiate(path, ParentFor(container, placement));
  try {
    T* product = root.GetComponent<T>();
    if (product == nullptr) product = root.GetComponentInChildren<T>(true);
    if (product == nullptr) {
      throw std::runtime_error("[DI]: template \"" + std::string(path) + "\" has no " + TypeName(typeid(T)));
    }
    InjectObject(container, *product, arguments);
    InjectTree(container, root, dynamic_cast<const void*>(product));
    return *product;
  } catch (...) {
    engine.Destroy(root);
    throw;
  }
}

// The validation pass's check of a component a factory makes from a template (see CheckInjection). The check
// knows the product's class only: an abstract product (the template holds some derived component) is not
// checked, and a derived component's own dependencies are not seen.
template <class T>
void CheckComponentInjection(DiContainer& container) {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    (void)container;
  } else {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& probe = engine::GameObject::Create("ValidationProbe(" + ShortTypeName(typeid(T)) + ")");
    probe.SetActive(false);
    try {
      CheckInjection(container, probe.AddComponent<T>());
    } catch (...) {
      engine.DestroyImmediate(probe);
      throw;
    }
    engine.DestroyImmediate(probe);
  }
}

template <class T>
class HierarchyProvider final : public Provider {
 public:
  HierarchyProvider(DiContainer& container, bool includeInactive, bool many)
      : _container(container), _includeInactive(includeInactive), _many(many) {}

  void* Get() override {
    Search();
    if (_found.empty()) {
      throw std::runtime_error("[DI]: no " + TypeName(typeid(T)) +
                               " among the objects of the context (FromComponentInHierarchy)");
    }
    return _found.front();
  }
  bool HasMany() const override { return _many; }
  void GetAll(std::vector<void*>& objects) override {
    Search();
    objects.insert(objects.end(), _found.begin(), _found.end());
  }

 private:
  void Search() {
    if (!_found.empty()) return;
    for (engine::GameObject* root : SearchRoots(_container, typeid(T))) {
      for (T* component : root->GetComponentsInChildren<T>(_includeInactive)) {
        _found.push_back(component);
        if (!_many) break;
      }
      if (!_many && !_found.empty()) break;
    }
    // Listed before injection, so that a component naming itself through a cycle finds itself.
    for (void* component : _found) InjectObject(_container, *static_cast<T*>(component));
  }

  DiContainer& _container;
  bool _includeInactive;
  bool _many;
  std::vector<void*> _found;
};

template <class T>
class NewGameObjectProvider final : public Provider {
 public:
  NewGameObjectProvider(DiContainer& container, std::string name) : _container(container), _name(std::move(name)) {}
  ~NewGameObjectProvider() override { DestroyIfAlive(_object); }

  void* Get() override {
    if (_failed) throw std::runtime_error("[DI]: " + TypeName(typeid(T)) + " failed to build earlier");
    if (_component != nullptr) return _component;
    engine::Engine::ActivationBatch batch(engine::Engine::Current());
    engine::GameObject& object =
        engine::GameObject::Create(_name.empty() ? ShortTypeName(typeid(T)) : _name, ParentFor(_container, {}));
    _object = engine::Ref<engine::GameObject>(object);
    _component = &object.AddComponent<T>();
    try {
      InjectObject(_container, *_component);
    } catch (...) {
      _failed = true;
      throw;
    }
    return _component;
  }

 private:
  DiContainer& _container;
  std::string _name;
  engine::Ref<engine::GameObject> _object;
  T* _component = nullptr;
  bool _failed = false;
};

template <class T>
struct EngineSources {
  static_assert(std::is_base_of_v<engine::Component, T>, "engine-backed bindings are of components");

  static ProviderMaker InHierarchy(bool includeInactive, bool many) {
    return [includeInactive, many](DiContainer& container) -> std::unique_ptr<Provider> {
      return std::make_unique<HierarchyProvider<T>>(container, includeInactive, many);
    };
  }

  static ProviderMaker OnNewGameObject(std::string name) {
    return [name = std::move(name)](DiContainer& container) -> std::unique_ptr<Provider> {
      return std::make_unique<NewGameObjectProvider<T>>(container, name);
    };
  }
};

template <class TRecipe, class TComponent>
struct TemplateRecipeOf;

// TComponent is the component looked for in the new objects and injected; the factory hands it out as its
// product, which may be one of the component's bases (a lower library's interface for the view).
template <class TValue, class... TArgs, class TComponent>
struct TemplateRecipeOf<IFactory<TValue, TArgs...>, TComponent> {
  static_assert(std::is_pointer_v<TValue>, "views made from templates belong to the scene: the factory returns T*");
  using T = std::conditional_t<std::is_void_v<TComponent>, std::remove_pointer_t<TValue>, TComponent>;
  static_assert(std::is_convertible_v<T*, TValue>, "the template's component must derive from the factory's product");

  template <bool kPathFromArgument>
  class Recipe final : public IFactory<TValue, TArgs...>, public IProductCheck {
   public:
    Recipe(DiContainer& container, std::string path, Placement placement)
        : _container(container), _path(std::move(path)), _placement(std::move(placement)) {}

    // The template is not made: the product's component is checked on an inactive probe object of its own,
    // which is never woken and is gone when the check ends.
    void CheckProduct() override { CheckComponentInjection<T>(_container); }

    TValue Create(TArgs... args) override {
      std::array<FactoryArgument, sizeof...(TArgs)> arguments{MakeArgument<TArgs>(args)...};
      std::string_view path = _path;
      if constexpr (kPathFromArgument) {
        path = FirstAsPath(args...);
        arguments[0].taken = true;
      }
      return &InstantiateInjected<T>(_container, path, _placement, arguments);
    }

    // A path given per call is only known then: CanCreateFrom answers for it.
    bool CanCreate() const override { return kPathFromArgument || CanCreateFrom(_path); }
    bool CanCreateFrom(std::string_view path) const override {
      return engine::Engine::HasCurrent() && engine::Resources::HasTemplate(path);
    }

   private:
    template <class TFirst, class... TRest>
    static std::string_view FirstAsPath(const TFirst& first, const TRest&...) {
      static_assert(std::is_convertible_v<const TFirst&, std::string_view>, "the first argument must be the path");
      return std::string_view(first);
    }

    DiContainer& _container;
    std::string _path;
    Placement _placement;
  };
};

// TComponent void: the product's own class.
template <class TFactory, class TComponent>
struct EngineRecipes {
  using Of = TemplateRecipeOf<typename TFactory::Recipe, TComponent>;

  static Hook Template(const std::string& path, const Placement& placement) {
    return MakeHook<typename Of::template Recipe<false>>(path, placement);
  }
  static Hook TemplateAtFirstArgument(const std::string&, const Placement& placement) {
    return MakeHook<typename Of::template Recipe<true>>({}, placement);
  }

 private:
  template <class TRecipe>
  static Hook MakeHook(std::string path, Placement placement) {
    return [path = std::move(path), placement = std::move(placement)](DiContainer& container, void* factory) {
      FactoryAccess::SetRecipe(*static_cast<TFactory*>(factory), std::make_unique<TRecipe>(container, path, placement));
    };
  }
};

template <class TValue>
class TemplateItemMaker final : public ItemMaker<TValue> {
 public:
  TemplateItemMaker(DiContainer& container, std::string path, Placement placement)
      : _container(container), _path(std::move(path)), _placement(std::move(placement)) {}
  ~TemplateItemMaker() override {
    for (auto& object : _objects) DestroyIfAlive(object);
  }

  TValue* Make() override {
    TValue& item = InstantiateInjected<TValue>(_container, _path, _placement);
    _objects.emplace_back(item.gameObject());
    return &item;
  }

 private:
  DiContainer& _container;
  std::string _path;
  Placement _placement;
  std::vector<engine::Ref<engine::GameObject>> _objects;
};

template <class TPool>
struct EnginePoolMakers {
  using Value = typename TPool::Value;

  static std::function<std::unique_ptr<ItemMaker<Value>>(DiContainer&)> Template(std::string path,
                                                                                  Placement placement) {
    static_assert(std::is_base_of_v<engine::Component, Value>, "a pool made from a template holds components");
    return [path = std::move(path), placement = std::move(placement)](DiContainer& container) {
      return std::unique_ptr<ItemMaker<Value>>(std::make_unique<TemplateItemMaker<Value>>(container, path, placement));
    };
  }
};

}  // namespace detail
}  // namespace tilvane::di
