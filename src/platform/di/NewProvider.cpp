#include "platform/di/NewProvider.h"

#include <stdexcept>
#include <string>

#include "platform/di/TypeName.h"

namespace tilvane::di::detail {

NewProvider::NewProvider(DiContainer& container, Scope scope, const ObjectRecipe& recipe, Hook prepare, Hook ready)
    : _container(container), _scope(scope), _recipe(recipe), _prepare(std::move(prepare)), _ready(std::move(ready)) {}

NewProvider::~NewProvider() {
  // Later objects may hold pointers to earlier ones: end them in reverse order of making.
  while (!_made.empty()) _made.pop_back();
}

void* NewProvider::Get() {
  void* object = nullptr;
  if (_scope == Scope::Single) {
    if (_failed) throw std::runtime_error("[DI]: " + TypeName(*_recipe.type) + " failed to build earlier");
    if (_single) return _single.get();  // also while it is being injected: a cycle of singles
    _single = _recipe.make();
    object = _single.get();
  } else {
    if (_depth >= kMaxNesting) {
      // Only per-injection bindings in the loop: every round makes new objects and it never ends.
      throw std::runtime_error("[DI]: circular dependency through the per-injection binding of " +
                               TypeName(*_recipe.type));
    }
    _made.push_back(_recipe.make());
    object = _made.back().get();
  }
  ++_depth;
  try {
    if (_prepare) _prepare(_container, object);
    _recipe.inject(_container, object);
    if (_ready) _ready(_container, object);
  } catch (...) {
    --_depth;
    if (_scope == Scope::Single) {
      _failed = true;  // a half-made single is never handed out
    } else {
      std::erase_if(_made, [object](const OwnedPointer& made) { return made.get() == object; });
    }
    throw;
  }
  --_depth;
  return object;
}

}  // namespace tilvane::di::detail
