// Objects the container makes itself: default-constructed, then injected. A single is made on first
// request and kept; a per-injection binding makes a new object for every consumer, all kept by the
// container until it ends.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/BindStatement.h"
#include "platform/di/Injector.h"
#include "platform/di/Provider.h"
#include "platform/di/TypeName.h"

namespace tilvane::di::detail {

template <class TConcrete>
class NewProvider final : public Provider {
 public:
  using Hook = std::function<void(TConcrete&)>;

  // `prepare` runs after construction and before injection, `ready` after injection (factories and pools
  // use them to receive their recipe and to fill themselves).
  NewProvider(DiContainer& container, Scope scope, Hook prepare = {}, Hook ready = {})
      : _container(container), _scope(scope), _prepare(std::move(prepare)), _ready(std::move(ready)) {}

  ~NewProvider() override {
    // Later objects may hold pointers to earlier ones: end them in reverse order of making.
    while (!_made.empty()) _made.pop_back();
  }

  void* Get() override {
    if (_scope == Scope::Single) {
      if (_state == State::Failed) {
        throw std::runtime_error("[DI]: " + TypeName(typeid(TConcrete)) + " failed to build earlier");
      }
      if (!_made.empty()) return _made.front().get();  // also while injecting: a cycle of singles
    } else if (_depth >= kMaxNesting) {
      // Only per-injection bindings in the loop: every round makes new objects and it never ends.
      throw std::runtime_error("[DI]: circular dependency through the per-injection binding of " +
                               TypeName(typeid(TConcrete)));
    }
    _made.push_back(std::make_unique<TConcrete>());
    TConcrete& object = *_made.back();
    ++_depth;
    try {
      if (_prepare) _prepare(object);
      InjectObject(_container, object);
      if (_ready) _ready(object);
    } catch (...) {
      --_depth;
      if (_scope == Scope::Single) {
        _state = State::Failed;
      } else {
        std::erase_if(_made, [&object](const auto& made) { return made.get() == &object; });
      }
      throw;
    }
    --_depth;
    return &object;
  }

 private:
  enum class State { Ok, Failed };

  DiContainer& _container;
  Scope _scope;
  Hook _prepare;
  Hook _ready;
  std::vector<std::unique_ptr<TConcrete>> _made;
  static constexpr int kMaxNesting = 32;
  int _depth = 0;
  State _state = State::Ok;
};

// An object made elsewhere; never owned, never injected by the container.
class InstanceProvider final : public Provider {
 public:
  explicit InstanceProvider(void* object) : _object(object) {}
  void* Get() override { return _object; }

 private:
  void* _object;
};

template <class TConcrete>
ProviderMaker MakeNew() {
  static_assert(std::is_default_constructible_v<TConcrete>,
                "the container makes objects with their default constructor; dependencies come through Inject");
  static_assert(!std::is_abstract_v<TConcrete>, "bind an abstract contract To<a concrete class>()");
  return [](DiContainer& container, Scope scope) -> std::unique_ptr<Provider> {
    return std::make_unique<NewProvider<TConcrete>>(container, scope);
  };
}

}  // namespace tilvane::di::detail
