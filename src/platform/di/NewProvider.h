// Objects the container makes itself: default-constructed, then injected. A single is made on first
// request and kept; a per-injection binding makes a new object for every consumer, all kept by the
// container until it ends. The provider is one class for every bound type (a bound class costs the
// build three small functions, not a provider of its own): the game binds hundreds of classes.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/di/BindStatement.h"
#include "platform/di/Injector.h"
#include "platform/di/Provider.h"

namespace tilvane::di::detail {

using OwnedPointer = std::unique_ptr<void, void (*)(void*)>;

// Made and ended through the allocator: as cheap to build as new/delete, where unique_ptr<T> would cost the
// compiler a class per bound type.
template <class T>
void DeleteAs(void* object) {
  std::allocator<T> allocator;
  std::destroy_at(static_cast<T*>(object));
  allocator.deallocate(static_cast<T*>(object), 1);
}

template <class T>
OwnedPointer MakeAs() {
  std::allocator<T> allocator;
  T* object = allocator.allocate(1);
  try {
    std::construct_at(object);
  } catch (...) {
    allocator.deallocate(object, 1);
    throw;
  }
  return OwnedPointer(object, &DeleteAs<T>);
}

template <class T>
void InjectAs(DiContainer& container, void* object) {
  InjectObject(container, *static_cast<T*>(object));
}

// How to make and inject one class.
struct ObjectRecipe {
  const std::type_info* type;
  OwnedPointer (*make)();
  void (*inject)(DiContainer&, void*);
};

template <class T>
const ObjectRecipe kObjectRecipe{&typeid(T), &MakeAs<T>, &InjectAs<T>};

template <class T>
const ObjectRecipe& RecipeOf() {
  static_assert(std::is_default_constructible_v<T>,
                "the container makes objects with their default constructor; dependencies come through Inject");
  static_assert(!std::is_abstract_v<T>, "bind an abstract contract To<a concrete class>()");
  return kObjectRecipe<T>;
}

class NewProvider final : public Provider {
 public:
  // `prepare` runs after construction and before injection, `ready` after injection (factories and pools
  // use them to receive their recipe and to fill themselves).
  using Hook = std::function<void(DiContainer&, void*)>;

  NewProvider(DiContainer& container, Scope scope, const ObjectRecipe& recipe, Hook prepare = {}, Hook ready = {});
  ~NewProvider() override;

  void* Get() override;

 private:
  static constexpr int kMaxNesting = 32;

  DiContainer& _container;
  Scope _scope;
  const ObjectRecipe& _recipe;
  Hook _prepare;
  Hook _ready;
  OwnedPointer _single{nullptr, nullptr};  // a single's object, kept in place: no list for one object
  std::vector<OwnedPointer> _made;         // a per-injection binding's objects, in order of making
  int _depth = 0;
  bool _failed = false;
};

// An object made elsewhere; never owned, never injected by the container.
class InstanceProvider final : public Provider {
 public:
  explicit InstanceProvider(void* object) : _object(object) {}
  void* Get() override { return _object; }

 private:
  void* _object;
};

}  // namespace tilvane::di::detail
