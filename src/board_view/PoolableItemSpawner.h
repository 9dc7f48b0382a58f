// The spawner component of pooled item views (beads and explosives): the pool hands it each item it shows,
// and disposing the item returns the view to the pool it came from.
#pragma once
#include "board/model/entities/ItemFacade.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class ItemController;
class PoolableItemSpawner;

// A pool of item views.
class IItemViewPool {
 public:
  virtual ~IItemViewPool() = default;
  virtual void Despawn(PoolableItemSpawner& spawner) = 0;
};

class PoolableItemSpawner final : public engine::Component, public board::IItemSpawner {
 public:
  void Inject(di::Injector& in);

  void OnSpawned(board::Item& item, IItemViewPool* pool);
  void OnDespawned() { _pool = nullptr; }
  void SetupItem(board::Item& item);
  // Back to the pool when one is remembered and the view still exists; a forgotten pool takes nothing back.
  void Dispose() override;

 private:
  ItemController* _controller = nullptr;
  IItemViewPool* _pool = nullptr;
};

}  // namespace tilvane::board_view
