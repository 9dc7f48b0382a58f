#include "board/model/entities/CarpetTileStrategy.h"

namespace tilvane::board {

void CarpetTileStrategy::OnSpawn() {
  IEntityAnimationController* sprites = _tileFacade.entityAnimationController;
  if (!sprites) return;
  sprites->SetSpritesAlpha(0.0f);
  sprites->FadeSprites(1.0f, _carpetFadeInDuration);
}

}  // namespace tilvane::board
