// The view side of an entity as the model sees it: its animation players and its strategy. The view
// components that implement the players belong to the board's view.
#pragma once
#include "board/model/entities/IEntityAnimationController.h"
#include "board/model/entities/IEntitySpineAnimationController.h"
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class EntityFacade {
 public:
  virtual ~EntityFacade() = default;
  IEntityAnimationController* entityAnimationController = nullptr;
  // The entity's skeletal-animation player.
  IEntitySpineAnimationController* entitySpineAnimationController = nullptr;

  virtual IEntityStrategy* GetEntityStrategy() const = 0;
};

}  // namespace tilvane::board
