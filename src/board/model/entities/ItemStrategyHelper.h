// The default destruction effect shared by every item strategy.
#pragma once
#include "board/model/entities/EntityFacade.h"

namespace tilvane::board {

class ItemStrategyHelper {
 public:
  // Plays "explosion" on track 0 and runs onComplete once its duration has passed; any failure of the
  // player (a view without that animation) runs onComplete at once, so the destruction never hangs.
  void PlayDefaultExplosionEffect(EntityFacade& facade, Action onComplete);
};

}  // namespace tilvane::board
