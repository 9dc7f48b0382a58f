// How the board's entity views are made from their templates. A template carries an installer component;
// making a view instantiates the template, builds the view's own scope with that installer and hands out the
// view's spawner. Pooled item views are made the same way once per pooled object and then reused.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "board/presentation/BoardViews.h"
#include "board_view/PoolableItemSpawner.h"
#include "board_view/ViewScope.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"

namespace tilvane::board_view {

// Makes TSpawner views from the template whose resource path Create receives, each with its own scope built
// by its TInstaller component. Views go under `parent` (the scene's top when none). TProduct is what the
// factory hands out: the spawner, or the board's interface for it.
template <class TSpawner, class TInstaller, class TProduct = TSpawner>
class ViewTemplateRecipe final : public di::IFactory<TProduct*, std::string> {
 public:
  ViewTemplateRecipe(di::DiContainer& container, engine::Transform* parent)
      : _container(container), _scopes(container.Resolve<ViewScopes>()), _parent(parent) {}

  TSpawner* Create(std::string path) override {
    engine::Engine::ActivationBatch batch(engine::Engine::Current());
    engine::GameObject& root = engine::Resources::Instantiate(path, _parent);
    try {
      return &_scopes.Build<TInstaller>(root, _container).template Resolve<TSpawner>();
    } catch (...) {
      engine::Engine::Current().Destroy(root);
      throw;
    }
  }

 private:
  di::DiContainer& _container;
  ViewScopes& _scopes;
  engine::Transform* _parent;
};

// The board's pool of item spawners keyed by the item they show: a memory pool of item views made from one
// template, whose idle views are inactive and kept for the next item.
// `initialSize` views are made at once, so the first items of a level take no template instantiation. The
// board's pooled-item factory hands the views out as the spawners that take them back.
template <class TInstaller>
class ItemPool final : public di::IFactory<board::IItemSpawner*, board::Item*>, public IItemViewPool {
 public:
  ItemPool(di::DiContainer& container, std::string path, engine::Transform* parent,
                     std::size_t initialSize = 0)
      : _views(container, parent), _path(std::move(path)) {
    _idle.reserve(initialSize);
    for (std::size_t i = 0; i < initialSize; ++i) {
      PoolableItemSpawner* spawner = _views.Create(_path);
      spawner->gameObject().SetActive(false);
      _idle.emplace_back(*spawner);
    }
  }

  std::size_t IdleCount() const { return _idle.size(); }

  PoolableItemSpawner* Create(board::Item* item) override {
    PoolableItemSpawner* spawner = nullptr;
    while (!_idle.empty() && !spawner) {
      engine::Ref<PoolableItemSpawner> candidate = _idle.back();
      _idle.pop_back();
      spawner = candidate.Get();
    }
    if (!spawner) spawner = _views.Create(_path);
    spawner->gameObject().SetActive(true);
    spawner->OnSpawned(*item, this);
    return spawner;
  }

  void Despawn(PoolableItemSpawner& spawner) override {
    spawner.OnDespawned();
    spawner.gameObject().SetActive(false);
    _idle.emplace_back(spawner);
  }

 private:
  ViewTemplateRecipe<PoolableItemSpawner, TInstaller> _views;
  std::string _path;
  std::vector<engine::Ref<PoolableItemSpawner>> _idle;
};

}  // namespace tilvane::board_view
