// A factory the container fills in. A class declares its factory once,
//
//   class SceneLoadingController {
//    public:
//     class Factory : public di::PlaceholderFactory<SceneLoadingController*, GameScene> {};
//     void Inject(di::Injector& in) { in(_uiEventManager).Arg(_scene); }
//   };
//
// an installer says how it makes values (Container.BindFactory<SceneLoadingController::Factory>()...), and
// consumers receive the factory and call Create(args...). The arguments reach the new object through its
// Inject (in.Arg). TValue says who owns what Create returns: std::unique_ptr<T> hands the object to the
// caller; T* leaves it with its maker (the container, a pool, or the scene for views).
#pragma once
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/di/IFactory.h"
#include "platform/di/Injector.h"
#include "platform/di/TypeName.h"

namespace tilvane::di {

namespace detail {
struct FactoryAccess;
}

template <class TValue, class... TArgs>
class PlaceholderFactory : public IFactory<TValue, TArgs...> {
 public:
  using Value = TValue;
  using Recipe = IFactory<TValue, TArgs...>;

  TValue Create(TArgs... args) override {
    if (!_recipe) {
      throw std::logic_error("[DI]: " + TypeName(typeid(*this)) +
                             " does not know what to make: bind it with Container.BindFactory<...>() and To, "
                             "FromFactory, FromPool or FromComponentInNewTemplate");
    }
    return _recipe->Create(std::forward<TArgs>(args)...);
  }

  // False when nothing was bound to make the values, or when the bound way cannot make one now.
  bool CanCreate() const override { return _recipe && _recipe->CanCreate(); }
  bool CanCreateFrom(std::string_view path) const override { return _recipe && _recipe->CanCreateFrom(path); }

 private:
  friend struct detail::FactoryAccess;
  std::unique_ptr<Recipe> _recipe;
};

namespace detail {

struct FactoryAccess {
  template <class TFactory>
  static void SetRecipe(TFactory& factory, std::unique_ptr<typename TFactory::Recipe> recipe) {
    factory._recipe = std::move(recipe);
  }

  // The validation pass: a factory that knows no way of making values fails; a way that knows its product's
  // class checks the product's dependencies (a custom factory's own dependencies were checked when it was made).
  template <class TFactory>
  static void CheckProduct(void* object) {
    auto& factory = *static_cast<TFactory*>(object);
    if (!factory._recipe) {
      throw std::logic_error("[DI]: " + TypeName(typeid(TFactory)) + " does not know what to make");
    }
    if (auto* check = dynamic_cast<IProductCheck*>(factory._recipe.get())) check->CheckProduct();
  }
};

}  // namespace detail
}  // namespace tilvane::di
