// Container.BindMemoryPool<TPool>() and its chain:
//
//   Container.BindMemoryPool<PoolableItemSpawner::Pool>().WithInitialSize(_maxRegionSlotsCount);
//
// The pool is a single of its context, made when the context starts so that its first objects exist
// before anyone asks; its objects are injected from the pool's context.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/di/BindStatement.h"
#include "platform/di/BindingOptions.h"
#include "platform/di/ContextObjects.h"
#include "platform/di/Injector.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/NewProvider.h"

namespace tilvane::di {

namespace detail {

// Defined in platform/di/EngineBindings.h; include it where pools of views are bound.
template <class TPool>
struct EnginePoolMakers;

template <class TValue, class TConcrete>
class NewItemMaker final : public ItemMaker<TValue> {
 public:
  explicit NewItemMaker(DiContainer& container) : _container(container) {}
  ~NewItemMaker() override {
    while (!_items.empty()) _items.pop_back();
  }
  TValue* Make() override {
    auto item = std::make_unique<TConcrete>();
    InjectObject(_container, *item);
    _items.push_back(std::move(item));
    return _items.back().get();
  }

 private:
  DiContainer& _container;
  std::vector<std::unique_ptr<TConcrete>> _items;
};

}  // namespace detail

template <class TPool>
class PoolBuilder : public BindingOptions<PoolBuilder<TPool>> {
  using Options = BindingOptions<PoolBuilder<TPool>>;
  using Options::_statement;

 public:
  using Value = typename TPool::Value;
  using MakerMaker = std::function<std::unique_ptr<detail::ItemMaker<Value>>(DiContainer&)>;

  explicit PoolBuilder(detail::BindStatement& statement) : Options(statement) {
    static_assert(std::is_default_constructible_v<TPool>);
    _statement.declared = &typeid(TPool);
    _statement.concrete = &typeid(TPool);
    _statement.contracts = {detail::ContractEntry{&typeid(TPool), &detail::CastTo<TPool, TPool>}};
    _statement.recipe = &detail::RecipeOf<TPool>();
    _statement.nonLazy = true;
    if constexpr (!std::is_abstract_v<Value> && std::is_default_constructible_v<Value>) To<Value>();
  }

  PoolBuilder& WithInitialSize(std::size_t count) {
    _initialSize = count;
    Refresh();
    return *this;
  }

  // The pool's objects are TConcrete, made and injected by the container.
  template <class TConcrete>
  PoolBuilder& To() {
    static_assert(std::is_convertible_v<TConcrete*, Value*>, "pooled objects must derive from the pool's value");
    static_assert(std::is_default_constructible_v<TConcrete>,
                  "the container makes objects with their default constructor; dependencies come through Inject");
    return FromMaker([](DiContainer& container) -> std::unique_ptr<detail::ItemMaker<Value>> {
      return std::make_unique<detail::NewItemMaker<Value, TConcrete>>(container);
    });
  }

  // --- Views from templates (platform/di/EngineBindings.h) ---

  // The pool's objects are made from the template at `path`, each injected before its Awake runs; a pool
  // of views derives from ComponentMemoryPool, which hides idle views.
  PoolBuilder& FromComponentInNewTemplate(std::string path) {
    _template = std::move(path);
    RefreshTemplate();
    return *this;
  }
  PoolBuilder& UnderTransform(engine::Transform* parent) {
    _placement.parent = parent;
    RefreshTemplate();
    return *this;
  }
  PoolBuilder& UnderTransformGroup(std::string name) {
    _placement.group = std::move(name);
    RefreshTemplate();
    return *this;
  }

  // Extension point for other ways of making the pool's objects.
  PoolBuilder& FromMaker(MakerMaker make) {
    _template.clear();
    _makeItems = std::move(make);
    Refresh();
    return *this;
  }

 private:
  void Refresh() {
    _statement.prepare = [make = _makeItems](DiContainer& container, void* pool) {
      if (make) detail::PoolAccess::SetMaker(*static_cast<TPool*>(pool), make(container));
    };
    _statement.ready = [size = _initialSize](DiContainer&, void* pool) {
      detail::PoolAccess::Prefill(*static_cast<TPool*>(pool), size);
    };
  }

  void RefreshTemplate() {
    if (_template.empty()) return;  // placement given before the template
    _makeItems = detail::EnginePoolMakers<TPool>::Template(_template, _placement);
    Refresh();
  }

  std::string _template;
  Placement _placement;
  MakerMaker _makeItems;
  std::size_t _initialSize = 0;
};

}  // namespace tilvane::di
