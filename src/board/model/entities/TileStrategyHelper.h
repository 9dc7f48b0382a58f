// The board's shared tile effects.
#pragma once
#include "board/model/entities/EntityFacade.h"

namespace tilvane::board {

class TileStrategyHelper {
 public:
  // Plays "explosion" once on track 0 and fades the view's sprites over its length; onComplete runs
  // when it ends. Any failure on the way (a view without that animation) calls onComplete at once.
  void PlayDefaultExplosionEffect(EntityFacade& facade, Action onComplete);
  // Fades every sprite under the view to transparent over duration.
  void TryFadeBorders(EntityFacade& parent, float duration);
};

}  // namespace tilvane::board
