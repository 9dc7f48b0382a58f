// Container.Bind<Contracts...>() and its chain:
//
//   Container.BindInterfacesAndSelfTo<GameStateManager>().AsSingle();
//   Container.Bind<AccountProvider>().To<GuestAccountProvider>().WithId("GuestAccount");
//   Container.Bind<IExplosionHandler>().To<BombExplosionHandler>()
//       .WithId(ExplosionType::Bomb).WhenInjectedInto<ExplosionActivationSystem>();
//   Container.Bind<UIPrefabs>().FromInstance(_uiPrefabs);
//   Container.BindInterfacesAndSelfTo<LifeManager>().FromComponentInHierarchy();     // EngineBindings.h
//
// A binding is a single unless AsTransient says otherwise. TDefault is the class the statement names
// (the first contract, or the class of BindInterfaces...To); the engine-backed sources look for it.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingOptions.h"
#include "platform/di/Interfaces.h"
#include "platform/di/NewProvider.h"
#include "platform/di/Provider.h"
#include "platform/di/TypeName.h"

namespace tilvane::di {

namespace detail {
// Defined in platform/di/EngineBindings.h; include it where the engine-backed sources are used.
template <class TConcrete>
struct EngineSources;
}  // namespace detail

template <class TDefault, class... TContracts>
class BindingBuilder : public BindingOptions<BindingBuilder<TDefault, TContracts...>> {
  using Options = BindingOptions<BindingBuilder<TDefault, TContracts...>>;
  using Options::_statement;

 public:
  explicit BindingBuilder(detail::BindStatement& statement) : Options(statement) {
    _statement.declared = &typeid(TDefault);
    // Bind<Concrete>() alone makes a Concrete.
    if constexpr (std::is_class_v<TDefault> && !std::is_abstract_v<TDefault> &&
                  std::is_default_constructible_v<TDefault>) {
      SetConcrete<TDefault>().recipe = &detail::RecipeOf<TDefault>();
    }
  }

  // BindInterfacesTo / BindInterfacesAndSelfTo: a concrete class under the interfaces it declares (see
  // Interfaces.h) and those named here, its lifecycle registered.
  BindingBuilder(detail::BindStatement& statement, std::type_identity<TDefault>) : Options(statement) {
    _statement.declared = &typeid(TDefault);
    _statement.registerLifecycle = true;
    SetConcrete<TDefault>().recipe = &detail::RecipeOf<TDefault>();
    AddDeclaredInterfaces(typename detail::DeclaredInterfaces<TDefault>::Type{});
  }

  // The class the container makes for these contracts.
  template <class TConcrete>
  BindingBuilder& To() {
    SetConcrete<TConcrete>().recipe = &detail::RecipeOf<TConcrete>();
    return *this;
  }

  // An existing object; the container neither owns nor injects it.
  template <class TObject>
  BindingBuilder& FromInstance(TObject& object) {
    SetConcrete<std::remove_const_t<TObject>>().instance = const_cast<std::remove_const_t<TObject>*>(&object);
    return *this;
  }

  template <class TObject>
  BindingBuilder& FromInstance(TObject* object) {
    if (object == nullptr) {
      throw std::invalid_argument("[DI]: FromInstance was given no object for " + TypeName(*_statement.declared));
    }
    return FromInstance(*object);
  }

  // Extension point for sources the container does not know itself: `make` builds the provider when the
  // binding takes effect; the provider returns TConcrete objects.
  template <class TConcrete>
  BindingBuilder& FromProvider(detail::ProviderMaker make) {
    SetConcrete<TConcrete>().makeProvider = std::move(make);
    return *this;
  }

  // --- Engine-backed sources (platform/di/EngineBindings.h) ---

  // The first TConcrete component among the context's objects (inactive ones included), injected when
  // first asked for. Missing is an error.
  template <class TConcrete = TDefault>
  BindingBuilder& FromComponentInHierarchy(bool includeInactive = true) {
    return FromProvider<TConcrete>(detail::EngineSources<TConcrete>::InHierarchy(includeInactive, false));
  }

  // Every TConcrete component among the context's objects, as one entry each of a list request.
  template <class TConcrete = TDefault>
  BindingBuilder& FromComponentsInHierarchy(bool includeInactive = true) {
    return FromProvider<TConcrete>(detail::EngineSources<TConcrete>::InHierarchy(includeInactive, true));
  }

  // A new object (named after the class unless a name is given) under the context's root, holding a new
  // TConcrete; the object lives as long as the context. Injected before its Awake runs.
  template <class TConcrete = TDefault>
  BindingBuilder& FromNewComponentOnNewGameObject(std::string name = {}) {
    return FromProvider<TConcrete>(detail::EngineSources<TConcrete>::OnNewGameObject(std::move(name)));
  }

  BindingBuilder& AsSingle() {
    _statement.scope = detail::Scope::Single;
    return *this;
  }

  // A new object for every injection (and for every entry of a list request).
  BindingBuilder& AsTransient() {
    _statement.scope = detail::Scope::Transient;
    return *this;
  }

 private:
  // Names the concrete class and forgets any earlier source; the caller then sets the new one.
  template <class TConcrete>
  detail::BindStatement& SetConcrete() {
    static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                  "the bound class must derive (publicly, unambiguously) from every contract");
    _statement.concrete = &typeid(TConcrete);
    _statement.contracts = {detail::ContractEntry{&typeid(TContracts), &detail::CastTo<TContracts, TConcrete>}...};
    _statement.lifecycle = detail::LifecycleCastsOf<TConcrete>();
    _statement.recipe = nullptr;
    _statement.instance = nullptr;
    _statement.makeProvider = nullptr;
    return _statement;
  }

  template <class... TInterfaces>
  void AddDeclaredInterfaces(Interfaces<TInterfaces...>) {
    static_assert((std::is_convertible_v<TDefault*, TInterfaces*> && ...),
                  "a class must derive (publicly, unambiguously) from every interface it declares");
    (AddContract<TInterfaces>(), ...);
  }

  template <class TInterface>
  void AddContract() {
    for (const auto& contract : _statement.contracts)
      if (*contract.info == typeid(TInterface)) return;  // named by the binding as well
    _statement.contracts.push_back(detail::ContractEntry{&typeid(TInterface), &detail::CastTo<TInterface, TDefault>});
  }
};

}  // namespace tilvane::di
