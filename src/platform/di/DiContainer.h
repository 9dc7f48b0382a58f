// The injection container of one context. It keeps the bindings of its context, makes and owns their
// objects, and falls back to its parent's bindings for anything it does not bind itself (a binding here
// shadows the parent's). An object is always made and injected by the container that holds its binding,
// so an application-wide single receives application-wide dependencies even when a scene asks for it.
//
// Ways to bind (each returns a builder; see BindingBuilder.h, FactoryBuilder.h, PoolBuilder.h):
//   Bind<T>()                          T itself only (its lifecycle interfaces are not driven)
//   Bind<Contract>().To<T>()           T as a contract; several of them reach a consumer as a list
//   BindInterfacesAndSelfTo<T, I...>() T, the interfaces T declares (Interfaces.h) and I..., initialised,
//                                      ticked and disposed by the context
//   BindInterfacesTo<T, I...>()        the interfaces only, lifecycle as above
//   BindFactory<F>(), BindMemoryPool<P>(), DeclareSignal<S>()
//
// Main thread only, like everything that installs, resolves and ticks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/BindingId.h"
#include "platform/di/ContextObjects.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"
#include "platform/di/PoolBuilder.h"
#include "platform/di/Provider.h"
#include "platform/di/Resolve.h"
#include "platform/di/SignalBus.h"

namespace tilvane::di {

class DiContainer {
 public:
  // An object the context makes when it starts: a lifecycle object or a NonLazy binding.
  struct Root {
    Provider* provider;
    const std::type_info* concrete;
    detail::LifecycleCasts lifecycle;  // empty when the binding did not ask for its lifecycle
  };

  explicit DiContainer(DiContainer* parent = nullptr);
  ~DiContainer();
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  DiContainer* Parent() const { return _parent; }

  // The scene objects of this context (none by default); engine-backed bindings look and build there.
  void SetObjects(ContextObjects objects) { _objects = objects; }
  const ContextObjects& Objects() const { return _objects; }

  // --- Binding ---

  template <class TContract, class... TMore>
  BindingBuilder<TContract, TContract, TMore...> Bind() {
    return BindingBuilder<TContract, TContract, TMore...>(NewStatement());
  }

  template <class TConcrete, class... TInterfaces>
  BindingBuilder<TConcrete, TConcrete, TInterfaces...> BindInterfacesAndSelfTo() {
    return BindingBuilder<TConcrete, TConcrete, TInterfaces...>(NewStatement(), std::type_identity<TConcrete>{});
  }

  template <class TConcrete, class... TInterfaces>
  BindingBuilder<TConcrete, TInterfaces...> BindInterfacesTo() {
    return BindingBuilder<TConcrete, TInterfaces...>(NewStatement(), std::type_identity<TConcrete>{});
  }

  template <class TFactory>
  FactoryBuilder<TFactory> BindFactory() {
    return FactoryBuilder<TFactory>(NewStatement());
  }

  template <class TPool>
  PoolBuilder<TPool> BindMemoryPool() {
    return PoolBuilder<TPool>(NewStatement());
  }

  // Declares a signal on the SignalBus bound in this container (not an ancestor's).
  template <class TSignal>
  void DeclareSignal() {
    LocalSignalBus(typeid(TSignal)).DeclareSignal<TSignal>();
  }

  // Runs an installer on this container now (a sub-installer); the container keeps it.
  template <class TInstaller, class... TArgs>
  TInstaller& Install(TArgs&&... args) {
    auto installer = std::make_unique<TInstaller>(*this, std::forward<TArgs>(args)...);
    TInstaller& result = *installer;
    _installers.push_back(std::move(installer));
    detail::InjectObject(*this, result);
    result.InstallBindings();
    return result;
  }

  // --- Resolving ---

  template <class T>
  T& Resolve() {
    return *static_cast<T*>(detail::Resolve(*this, typeid(T), {}, nullptr, false));
  }

  template <class T>
  T& ResolveId(IdView id) {
    return *static_cast<T*>(detail::Resolve(*this, typeid(T), id, nullptr, false));
  }

  template <class T>
  T* TryResolve(IdView id = {}) {
    return static_cast<T*>(detail::Resolve(*this, typeid(T), id, nullptr, true));
  }

  template <class T>
  std::vector<T*> ResolveAll(IdView id = {}) {
    std::vector<T*> list;
    detail::ResolveList(
        *this, typeid(T), id, nullptr,
        [](void* target, void* object) { static_cast<std::vector<T*>*>(target)->push_back(static_cast<T*>(object)); },
        &list);
    return list;
  }

  // Fills an object made elsewhere (a scene component, an object built by hand).
  template <class T>
  void Inject(T& object) {
    detail::InjectObject(*this, object);
  }

  // A new T, injected from this container; the caller owns it.
  template <class T>
  std::unique_ptr<T> Instantiate() {
    auto object = std::make_unique<T>();
    detail::InjectObject(*this, *object);
    return object;
  }

  // A validation pass: makes the objects of every binding of this container now, in binding order, as a
  // first request would, so that each one's dependencies are resolved eagerly. A factory is checked also for
  // what it makes, without a call to Create: the product's Inject runs on a probe through the checking
  // injector (Injector.h), so the product's dependencies resolve too, and a factory that knows no way of
  // making values fails. Returns one message per binding that cannot be made or whose product cannot be
  // (an unbound dependency names the class that asked for it); empty when every binding resolves. For tests
  // of a composition: it makes objects the game would make only on demand.
  std::vector<std::string> ValidateBindings();

  // --- For contexts and extensions ---

  // Makes the bindings recorded so far take effect (the container does this itself before any lookup).
  void FlushBindings();
  // Lifecycle objects and NonLazy bindings, in binding order.
  const std::vector<Root>& Roots();
  // After this, binding more is an error: the context has started and would not drive new objects.
  void CloseBindings() { _closed = true; }

  // Type-erased lookups (see Resolve.h).
  void* ResolveRaw(const std::type_info& type, IdView id, const std::type_info* consumer, bool optional);
  void ResolveListRaw(const std::type_info& type, IdView id, const std::type_info* consumer,
                      void (*push)(void* list, void* object), void* list);
  void Adopt(std::unique_ptr<detail::OwnedObject> object) { _owned.push_back(std::move(object)); }

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  static constexpr std::size_t kStatementsPerBlock = 32;

  // One binding of one type. The bindings of a type are chained in binding order through `next`, all of them
  // in one list, so binding a type costs no table node or list of its own.
  struct Binding {
    Provider* provider;
    detail::CastFn cast;
    const detail::BindStatement* statement;
    std::uint32_t next;
  };
  struct BoundType {
    const std::type_info* info;
    std::size_t nameHash;
    std::uint32_t first;
    std::uint32_t last;
  };
  // The bound types by the name hash a type_index would use: the same type may come as several type_info
  // objects, which only their names tell to be one.
  struct NameSlot {
    std::size_t hash;
    std::uint32_t type;  // kNone: empty
  };
  // In front of it, the types by type_info object: hashing a name again for each of a level's thousands of
  // lookups would cost more than all the rest. A type not bound here is remembered with the number of types
  // bound at the time, and looked for again by its name only once more types are bound.
  struct PointerSlot {
    const std::type_info* info;  // nullptr: empty
    std::size_t nameHash;
    std::uint32_t type;
    std::uint32_t typesSeen;
  };

  detail::BindStatement& NewStatement();
  detail::BindStatement& Statement(std::size_t index) {
    return _statementBlocks[index / kStatementsPerBlock][index % kStatementsPerBlock];
  }
  void Compile(detail::BindStatement& statement);
  void* NewProviderPlace();
  std::uint32_t TypeOf(const std::type_info& type);
  std::uint32_t TypeByName(const std::type_info& type, std::size_t nameHash) const;
  std::uint32_t AddType(const std::type_info& type);
  void GrowPointerSlots();
  void GrowNameSlots();
  const Binding* FindLocal(const std::type_info& type, IdView id, const std::type_info* consumer);
  void CollectLocal(const std::type_info& type, IdView id, const std::type_info* consumer,
                    void (*push)(void* list, void* object), void* list);
  SignalBus& LocalSignalBus(const std::type_info& signal);

  DiContainer* _parent;
  std::size_t _children = 0;
  ContextObjects _objects;
  // Statements are made in blocks and never move: bindings point at them.
  std::vector<std::unique_ptr<detail::BindStatement[]>> _statementBlocks;
  std::size_t _statementCount = 0;
  std::size_t _compiled = 0;
  // The providers in binding order. The container's own providers are made in blocks, the rest each on the heap.
  struct OwnedProvider {
    Provider* provider;
    bool inBlock;
  };
  struct ProviderBlock;
  std::vector<OwnedProvider> _providers;
  std::vector<std::unique_ptr<ProviderBlock>> _providerBlocks;
  std::size_t _blockProviders = 0;
  std::vector<const detail::BindStatement*> _providerStatements;  // the statement of each provider
  std::vector<Binding> _bindings;
  std::vector<BoundType> _types;
  std::vector<NameSlot> _nameSlots;        // open addressing, a power of two in size
  std::vector<PointerSlot> _pointerSlots;  // open addressing, a power of two in size
  std::size_t _pointerCount = 0;
  std::vector<Root> _roots;
  std::vector<std::unique_ptr<Installer>> _installers;
  std::vector<std::unique_ptr<detail::OwnedObject>> _owned;
  bool _closed = false;
};

}  // namespace tilvane::di
