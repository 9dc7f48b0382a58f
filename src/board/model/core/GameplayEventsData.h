// The level's three board notifications. Subscriptions survive Clear.
#pragma once
#include "board/model/core/IData.h"
#include "board/model/data/Event.h"
#include "board/model/data/Region.h"

namespace tilvane::board {

class GameplayEventsData final : public IData {
 public:
  // The region now being played: raised by the scheduler when it first adds its systems, and by the
  // region changer when the board moves on. None for a level without regions.
  Event<const Region*> OnRegionChange;
  // Raised once by the level's creation state when the board is built.
  Event<> OnBoardCreationComplete;
  // Raised by the level-stopping system when it stops the game.
  Event<> OnLevelFinished;

  void Clear() override {}
};

}  // namespace tilvane::board
