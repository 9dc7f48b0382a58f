// What a bound class receives. Every class the container makes declares its dependencies in one member,
//
//   void Inject(di::Injector& in) { in(_gameStateManager)(_sceneLoadingFactory)(_handlers); }
//
// which the container calls after construction (so two singles may name each other). A class without an
// Inject member receives nothing. Inject must be public; a derived class that overrides it calls its base's.
#pragma once
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/BindingId.h"
#include "platform/di/Resolve.h"

namespace tilvane::di {

namespace detail {

// One argument of a factory's Create, offered to the new object's Inject.
struct FactoryArgument {
  const std::type_info* type;
  void* value;
  bool movable;
  bool taken;
};

// `TDeclared` is the parameter type the factory declares: arguments taken by value may be moved into the
// new object, arguments taken by reference are copied.
template <class TDeclared>
FactoryArgument MakeArgument(std::remove_reference_t<TDeclared>& value) {
  using Value = std::remove_cvref_t<TDeclared>;
  return {&typeid(Value), const_cast<Value*>(&value), !std::is_reference_v<TDeclared>, false};
}

}  // namespace detail

template <class T>
class Lazy;

class Injector {
 public:
  // Chooses the checking injector of the validation pass.
  struct Checking {};

  Injector(DiContainer& container, const std::type_info& consumer,
           std::span<detail::FactoryArgument> arguments = {})
      : _container(container), _consumer(consumer), _arguments(arguments) {}
  Injector(DiContainer& container, const std::type_info& consumer, Checking)
      : _container(container), _consumer(consumer), _checking(true) {}
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  // A required dependency: throws when nothing is bound.
  template <class T>
  Injector& operator()(T*& field) {
    field = static_cast<T*>(detail::Resolve(_container, typeid(T), {}, &_consumer, false));
    return *this;
  }

  // Every binding of a contract, in binding order (ancestors' first); may be empty.
  template <class T>
  Injector& operator()(std::vector<T*>& list) {
    return WithId({}, list);
  }

  // Resolved on first use instead of now.
  template <class T>
  Injector& operator()(Lazy<T>& lazy);

  template <class T>
  Injector& Optional(T*& field) {
    field = static_cast<T*>(detail::Resolve(_container, typeid(T), {}, &_consumer, true));
    return *this;
  }

  template <class T>
  Injector& WithId(IdView id, T*& field) {
    field = static_cast<T*>(detail::Resolve(_container, typeid(T), id, &_consumer, false));
    return *this;
  }

  template <class T>
  Injector& WithId(IdView id, std::vector<T*>& list) {
    list.clear();
    detail::ResolveList(
        _container, typeid(T), id, &_consumer,
        [](void* target, void* object) { static_cast<std::vector<T*>*>(target)->push_back(static_cast<T*>(object)); },
        &list);
    return *this;
  }

  template <class T>
  Injector& OptionalWithId(IdView id, T*& field) {
    field = static_cast<T*>(detail::Resolve(_container, typeid(T), id, &_consumer, true));
    return *this;
  }

  // The next argument of the factory call that made this object whose type is exactly T (arguments of one
  // type are taken in the order they were passed). Throws when there is none left.
  template <class T>
  Injector& Arg(T& field) {
    if (_checking) return *this;
    detail::FactoryArgument& argument = TakeArgument(typeid(T));
    if (argument.movable) {
      field = std::move(*static_cast<T*>(argument.value));
    } else {
      field = *static_cast<const T*>(argument.value);
    }
    return *this;
  }

  DiContainer& Container() const { return _container; }
  const std::type_info& Consumer() const { return _consumer; }
  // True for the validation pass's probe: the factory arguments are not there.
  bool IsChecking() const { return _checking; }

  // Throws when a factory argument was passed that the object's Inject did not take.
  void CheckArgumentsTaken() const;

 private:
  detail::FactoryArgument& TakeArgument(const std::type_info& type);

  DiContainer& _container;
  const std::type_info& _consumer;
  std::span<detail::FactoryArgument> _arguments;
  bool _checking = false;
};

// A dependency that is resolved the first time it is used, for objects that need not exist until then.
template <class T>
class Lazy {
 public:
  T& Get() {
    if (_value == nullptr) {
      if (_container == nullptr) throw std::logic_error("[DI]: Lazy used before it was injected");
      _value = static_cast<T*>(detail::Resolve(*_container, typeid(T), {}, _consumer, false));
    }
    return *_value;
  }
  T* operator->() { return &Get(); }
  bool IsResolved() const { return _value != nullptr; }

 private:
  friend class Injector;
  DiContainer* _container = nullptr;
  const std::type_info* _consumer = nullptr;
  T* _value = nullptr;
};

template <class T>
Injector& Injector::operator()(Lazy<T>& lazy) {
  lazy._container = &_container;
  lazy._consumer = &_consumer;
  lazy._value = nullptr;
  // A dependency wanted later is still a dependency: the check resolves it now.
  if (_checking) lazy.Get();
  return *this;
}

namespace detail {

template <class T>
concept HasInject = requires(T& object, Injector& in) { object.Inject(in); };

// Fills an object's dependencies (and factory arguments) from the container.
template <class T>
void InjectObject(DiContainer& container, T& object, std::span<FactoryArgument> arguments = {}) {
  Injector in(container, typeid(T), arguments);
  if constexpr (HasInject<T>) object.Inject(in);
  in.CheckArgumentsTaken();
}

// The validation pass's check of an object `T` that a factory makes: its Inject runs on `probe` through the
// checking injector; throws what a missing dependency throws.
template <class T>
void CheckInjection(DiContainer& container, T& probe) {
  Injector in(container, typeid(T), Injector::Checking{});
  if constexpr (HasInject<T>) probe.Inject(in);
}

// Implemented by the ways a factory makes values whose product's class is known: the validation pass checks
// the product's dependencies through it, without a call to Create.
class IProductCheck {
 public:
  virtual ~IProductCheck() = default;
  virtual void CheckProduct() = 0;
};

}  // namespace detail
}  // namespace tilvane::di
