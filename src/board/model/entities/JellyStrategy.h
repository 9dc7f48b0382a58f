// A jelly that holds a cherry shows it as its layer falls.
#pragma once
#include "board/model/data/Event.h"
#include "board/model/entities/DefaultItemStrategy.h"

namespace tilvane::board {

class JellyStrategy : public DefaultItemStrategy {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;

  void OnSpawn(Item& item) override;
  // At layer 1 or 2 with a cherry in the jelly's stack: "full_<layer>" once on track 5.
  void SetJellySpine(const Item& item);

 private:
  Subscription _layerChanged;
};

}  // namespace tilvane::board
