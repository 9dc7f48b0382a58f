// Container.Bind<Contracts...>() and its chain:
//
//   Container.BindInterfacesAndSelfTo<GameStateManager>().AsSingle();
//   Container.Bind<AccountProvider>().To<GuestAccountProvider>().WithId("GuestAccount");
//   Container.Bind<IExplosionHandler>().To<BombExplosionHandler>()
//       .WithId(ExplosionType::Bomb).WhenInjectedInto<ExplosionActivationSystem>();
//   Container.Bind<UIPrefabs>().FromInstance(_uiPrefabs);
//
// A binding is a single unless AsTransient says otherwise.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingOptions.h"
#include "platform/di/NewProvider.h"
#include "platform/di/Provider.h"
#include "platform/di/TypeName.h"

namespace tilvane::di {

template <class... TContracts>
class BindingBuilder : public BindingOptions<BindingBuilder<TContracts...>> {
  using Options = BindingOptions<BindingBuilder<TContracts...>>;
  using Options::_statement;

 public:
  explicit BindingBuilder(detail::BindStatement& statement) : Options(statement) {
    _statement.declared = &typeid(First<TContracts..., void>);
    // Bind<Concrete>() alone makes a Concrete.
    if constexpr (sizeof...(TContracts) == 1) {
      using Only = First<TContracts...>;
      if constexpr (std::is_class_v<Only> && !std::is_abstract_v<Only> && std::is_default_constructible_v<Only>) {
        SetConcrete<Only>().recipe = &detail::RecipeOf<Only>();
      }
    }
  }

  // BindInterfacesTo / BindInterfacesAndSelfTo: a concrete class, its lifecycle registered.
  template <class TConcrete>
  BindingBuilder(detail::BindStatement& statement, std::type_identity<TConcrete>) : Options(statement) {
    _statement.declared = &typeid(TConcrete);
    _statement.registerLifecycle = true;
    SetConcrete<TConcrete>().recipe = &detail::RecipeOf<TConcrete>();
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
  template <class THead, class...>
  struct FirstOf {
    using Type = THead;
  };
  template <class... T>
  using First = typename FirstOf<T...>::Type;

  // Names the concrete class and forgets any earlier source; the caller then sets the new one.
  template <class TConcrete>
  detail::BindStatement& SetConcrete() {
    static_assert((std::is_convertible_v<TConcrete*, TContracts*> && ...),
                  "the bound class must derive (publicly, unambiguously) from every contract");
    _statement.concrete = &typeid(TConcrete);
    _statement.contracts = {
        detail::ContractEntry{std::type_index(typeid(TContracts)), &typeid(TContracts),
                              &detail::CastTo<TContracts, TConcrete>}...};
    _statement.lifecycle = detail::LifecycleCastsOf<TConcrete>();
    _statement.recipe = nullptr;
    _statement.instance = nullptr;
    _statement.makeProvider = nullptr;
    return _statement;
  }
};

}  // namespace tilvane::di
