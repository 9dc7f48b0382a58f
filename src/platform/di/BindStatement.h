// One binding statement as the fluent builders record it. The container compiles closed statements into
// its lookup table in statement order, which is the binding order everything else follows.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/di/BindingId.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/Provider.h"

namespace tilvane::di {

class DiContainer;

namespace detail {

using CastFn = void* (*)(void*);

// Turns a pointer to the concrete class into a pointer to one of its contracts (the address may move
// with multiple inheritance, so every contract keeps its own cast).
template <class TContract, class TConcrete>
void* CastTo(void* object) {
  return static_cast<TContract*>(static_cast<TConcrete*>(object));
}

struct ContractEntry {
  const std::type_info* info = nullptr;
  CastFn cast = nullptr;
};

// The contracts of one statement. Nearly every statement names a few, so they are kept in place; a longer
// list moves to the heap whole, so the entries always lie in one row.
class ContractList {
 public:
  ContractList() = default;
  ContractList& operator=(std::initializer_list<ContractEntry> entries) {
    _count = 0;
    _more.clear();
    for (const ContractEntry& entry : entries) push_back(entry);
    return *this;
  }

  void push_back(const ContractEntry& entry) {
    if (_count < kInPlace) {
      _inPlace[_count] = entry;
    } else {
      if (_more.empty()) _more.assign(_inPlace.begin(), _inPlace.end());
      _more.push_back(entry);
    }
    ++_count;
  }

  const ContractEntry* begin() const { return _more.empty() ? _inPlace.data() : _more.data(); }
  const ContractEntry* end() const { return begin() + _count; }
  std::size_t size() const { return _count; }

 private:
  static constexpr std::size_t kInPlace = 4;
  std::array<ContractEntry, kInPlace> _inPlace{};
  std::vector<ContractEntry> _more;
  std::size_t _count = 0;
};

struct LifecycleCasts {
  IInitializable* (*initializable)(void*) = nullptr;
  ITickable* (*tickable)(void*) = nullptr;
  ILateTickable* (*lateTickable)(void*) = nullptr;
  IFixedTickable* (*fixedTickable)(void*) = nullptr;
  IDisposable* (*disposable)(void*) = nullptr;

  bool Any() const { return initializable || tickable || lateTickable || fixedTickable || disposable; }
};

template <class TInterface, class TConcrete>
TInterface* AsInterface(void* object) {
  return static_cast<TConcrete*>(object);
}

template <class TInterface, class TConcrete>
constexpr TInterface* (*LifecycleCast())(void*) {
  if constexpr (std::is_convertible_v<TConcrete*, TInterface*>) {
    return &AsInterface<TInterface, TConcrete>;
  } else {
    return nullptr;
  }
}

template <class TConcrete>
LifecycleCasts LifecycleCastsOf() {
  LifecycleCasts casts;
  casts.initializable = LifecycleCast<IInitializable, TConcrete>();
  casts.tickable = LifecycleCast<ITickable, TConcrete>();
  casts.lateTickable = LifecycleCast<ILateTickable, TConcrete>();
  casts.fixedTickable = LifecycleCast<IFixedTickable, TConcrete>();
  casts.disposable = LifecycleCast<IDisposable, TConcrete>();
  return casts;
}

enum class Scope { Single, Transient };

struct ObjectRecipe;
using ProviderMaker = std::function<std::unique_ptr<Provider>(DiContainer&)>;
using Hook = std::function<void(DiContainer&, void*)>;

struct BindStatement {
  ContractList contracts;
  const std::type_info* concrete = nullptr;  // nullptr until To / FromInstance / a provider names it
  // Where the objects come from: made by the container, a given instance, or a provider of an extension.
  const ObjectRecipe* recipe = nullptr;
  Hook prepare;  // made objects only: before injection
  Hook ready;    // made objects only: after injection
  void* instance = nullptr;
  ProviderMaker makeProvider;
  LifecycleCasts lifecycle;
  bool registerLifecycle = false;  // BindInterfacesAndSelfTo / BindInterfacesTo
  bool nonLazy = false;
  Scope scope = Scope::Single;
  BindingId id;
  std::vector<std::type_index> consumers;  // empty: visible to every consumer
  const std::type_info* declared = nullptr;  // the type named in Bind<...>(), for messages
  // Factories only: the validation pass's check of what the made factory makes (it throws on a missing
  // dependency of the product).
  void (*checkProduct)(void* factory) = nullptr;
  bool open = true;                          // the builder is still being chained
};

}  // namespace detail
}  // namespace tilvane::di
