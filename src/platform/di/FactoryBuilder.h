// Container.BindFactory<TFactory>() and its chain. The factory itself is a single of its context (it may
// carry an id and a consumer like any binding); what it makes is injected from the factory's context.
//
//   Container.BindFactory<Command::Factory>().To<SwapInputCommand>()
//       .WithId(InputCommandType::Swap).WhenInjectedInto<CommandFactory>();
//   Container.BindFactory<LiveEventModule::Factory>().FromFactory<LiveEventModuleFactory>();
//   Container.BindFactory<AudioManagerItem::Factory>().FromPool<AudioManagerPool>();
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingOptions.h"
#include "platform/di/ContextObjects.h"
#include "platform/di/IFactory.h"
#include "platform/di/Injector.h"
#include "platform/di/NewProvider.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/Resolve.h"

namespace tilvane::di {

namespace detail {

// Defined in platform/di/EngineBindings.h; include it where views are made from templates.
template <class TFactory, class TComponent>
struct EngineRecipes;

template <class TValue>
struct Product;

template <class T>
struct Product<T*> {
  using Type = T;
  static constexpr bool kOwnedByCaller = false;
};
template <class T>
struct Product<std::unique_ptr<T>> {
  using Type = T;
  static constexpr bool kOwnedByCaller = true;
};

template <class TRecipe>
struct RecipeTraits;

template <class TValue, class... TArgs>
struct RecipeTraits<IFactory<TValue, TArgs...>> {
  using Value = TValue;
  using Recipe = IFactory<TValue, TArgs...>;

  // A new TConcrete per call, injected with the arguments.
  template <class TConcrete>
  class New final : public Recipe, public IProductCheck {
   public:
    explicit New(DiContainer& container) : _container(container) {}
    void CheckProduct() override {
      auto probe = std::make_unique<TConcrete>();
      CheckInjection(_container, *probe);
    }
    TValue Create(TArgs... args) override {
      auto object = std::make_unique<TConcrete>();
      std::array<FactoryArgument, sizeof...(TArgs)> arguments{MakeArgument<TArgs>(args)...};
      InjectObject(_container, *object, arguments);
      if constexpr (Product<TValue>::kOwnedByCaller) {
        return object;
      } else {
        TConcrete* raw = object.get();
        Adopt(_container, std::make_unique<OwnedHolder<TConcrete>>(std::move(object)));
        return raw;
      }
    }

   private:
    DiContainer& _container;
  };

  // A user-written factory, made and injected by the container along with the placeholder.
  template <class TCustom>
  class Custom final : public Recipe {
   public:
    explicit Custom(DiContainer& container) : _custom(std::make_unique<TCustom>()) {
      InjectObject(container, *_custom);
    }
    TValue Create(TArgs... args) override { return _custom->Create(std::forward<TArgs>(args)...); }

   private:
    std::unique_ptr<TCustom> _custom;
  };

  // Spawns from a pool bound in the same context (or an ancestor).
  template <class TPool, class TFactory>
  class FromPool final : public Recipe {
   public:
    explicit FromPool(DiContainer& container)
        : _pool(static_cast<TPool*>(Resolve(container, typeid(TPool), {}, &typeid(TFactory), false))) {}
    TValue Create(TArgs... args) override { return _pool->Spawn(std::forward<TArgs>(args)...); }

   private:
    TPool* _pool;
  };
};

}  // namespace detail

template <class TFactory>
class FactoryBuilder : public BindingOptions<FactoryBuilder<TFactory>> {
  using Options = BindingOptions<FactoryBuilder<TFactory>>;
  using Options::_statement;
  using Traits = detail::RecipeTraits<typename TFactory::Recipe>;
  using Value = typename Traits::Value;
  using ProductType = typename detail::Product<Value>::Type;

 public:
  using Recipe = typename TFactory::Recipe;
  using RecipeMaker = std::function<std::unique_ptr<Recipe>(DiContainer&)>;

  explicit FactoryBuilder(detail::BindStatement& statement) : Options(statement) {
    _statement.declared = &typeid(TFactory);
    _statement.concrete = &typeid(TFactory);
    _statement.contracts = {detail::ContractEntry{&typeid(TFactory), &detail::CastTo<TFactory, TFactory>}};
    _statement.recipe = &detail::RecipeOf<TFactory>();
    _statement.checkProduct = &detail::FactoryAccess::CheckProduct<TFactory>;
    if constexpr (std::is_class_v<ProductType> && !std::is_abstract_v<ProductType> &&
                  std::is_default_constructible_v<ProductType>) {
      To<ProductType>();
    }
  }

  // Every Create makes a new TConcrete and injects it with Create's arguments.
  template <class TConcrete>
  FactoryBuilder& To() {
    static_assert(std::is_convertible_v<TConcrete*, ProductType*>, "the made class must derive from the product");
    static_assert(std::is_default_constructible_v<TConcrete>,
                  "the container makes objects with their default constructor; arguments come through Inject");
    _makeTemplateRecipe = nullptr;
    _statement.prepare = &InstallRecipe<typename Traits::template New<TConcrete>>;
    return *this;
  }

  // Create is handed to a user-written IFactory with the same signature.
  template <class TCustom>
  FactoryBuilder& FromFactory() {
    static_assert(std::is_convertible_v<TCustom*, Recipe*>, "a custom factory implements the factory's IFactory");
    _makeTemplateRecipe = nullptr;
    _statement.prepare = &InstallRecipe<typename Traits::template Custom<TCustom>>;
    return *this;
  }

  // Create spawns from a pool bound with BindMemoryPool<TPool>().
  template <class TPool>
  FactoryBuilder& FromPool() {
    _makeTemplateRecipe = nullptr;
    _statement.prepare = &InstallRecipe<typename Traits::template FromPool<TPool, TFactory>>;
    return *this;
  }

  // --- Views from templates (platform/di/EngineBindings.h) ---

  // Every Create instantiates the template registered at `path`, injects its product component with
  // Create's arguments (and every IInjectable component of the new objects without them) before their Awake
  // runs, and returns the component. The objects belong to the scene; nothing is pooled or cached.
  // TComponent names the component when the factory's product is one of its bases (an interface that a lower
  // library owns for the view); by default it is the product itself.
  template <class TComponent = void>
  FactoryBuilder& FromComponentInNewTemplate(std::string path) {
    _template = std::move(path);
    _makeTemplateRecipe = &detail::EngineRecipes<TFactory, TComponent>::Template;
    RefreshTemplate();
    return *this;
  }

  // The same, with the template's path as Create's first argument (it is not passed on to the view).
  template <class TComponent = void>
  FactoryBuilder& FromComponentInNewTemplateAtFirstArgument() {
    _template.clear();
    _makeTemplateRecipe = &detail::EngineRecipes<TFactory, TComponent>::TemplateAtFirstArgument;
    RefreshTemplate();
    return *this;
  }

  // Where the new objects go: under this transform, or under a child of the context's root with this name.
  // By default under the context's root (at the scene's top when the context has none).
  FactoryBuilder& UnderTransform(engine::Transform* parent) {
    _placement.parent = parent;
    RefreshTemplate();
    return *this;
  }
  FactoryBuilder& UnderTransformGroup(std::string name) {
    _placement.group = std::move(name);
    RefreshTemplate();
    return *this;
  }

  // Extension point for other ways of making values.
  FactoryBuilder& FromRecipe(RecipeMaker make) {
    _makeTemplateRecipe = nullptr;
    _statement.prepare = [make = std::move(make)](DiContainer& container, void* factory) {
      detail::FactoryAccess::SetRecipe(*static_cast<TFactory*>(factory), make(container));
    };
    return *this;
  }

 private:
  void RefreshTemplate() {
    if (_makeTemplateRecipe == nullptr) return;  // placement given before the template
    _statement.prepare = _makeTemplateRecipe(_template, _placement);
  }

  std::string _template;
  detail::Hook (*_makeTemplateRecipe)(const std::string&, const Placement&) = nullptr;
  Placement _placement;

  // A plain function per recipe kind (not a lambda each): factories are many and the build stays fast.
  template <class TRecipe>
  static void InstallRecipe(DiContainer& container, void* factory) {
    detail::FactoryAccess::SetRecipe(*static_cast<TFactory*>(factory), std::make_unique<TRecipe>(container));
  }
};

}  // namespace tilvane::di
