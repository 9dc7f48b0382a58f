// The view facade of an item as the model sees it: the kind's strategy and the spawner that takes the
// view back.
#pragma once
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/IItemStrategy.h"

namespace tilvane::board {

// Takes an item view back: to its memory pool, or destroys it.
class IItemSpawner {
 public:
  virtual ~IItemSpawner() = default;
  virtual void Dispose() = 0;
};

class ItemFacade : public EntityFacade {
 public:
  IItemStrategy* Strategy = nullptr;
  IItemSpawner* poolableItemSpawner = nullptr;
  IItemSpawner* nonPoolableItemSpawner = nullptr;

  IEntityStrategy* GetEntityStrategy() const override { return Strategy; }
  // Disposes through the pooled spawner when the view has one, else through the non-pooled one.
  void DisposeItem() {
    if (poolableItemSpawner)
      poolableItemSpawner->Dispose();
    else if (nonPoolableItemSpawner)
      nonPoolableItemSpawner->Dispose();
  }
};

}  // namespace tilvane::board
