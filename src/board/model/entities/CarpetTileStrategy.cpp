/*
 * Takes the fade time at injection and uses it at spawn to bring the tile's sprites from
 * transparent to opaque.
 */
#include "board/model/entities/CarpetTileStrategy.h"

#include "app/config/Match3PresentationParameters.h"

namespace tilvane::board {

void CarpetTileStrategy::Inject(di::Injector& in) {
  DefaultTileStrategy::Inject(in);
  app::Match3PresentationParameters* parameters = nullptr;
  in(parameters);
  _carpetFadeInDuration = parameters->carpetFadeInDuration;
}

void CarpetTileStrategy::OnSpawn() {
  IEntityAnimationController* sprites = _tileFacade->entityAnimationController;
  if (!sprites) return;
  // Set first so that the fade starts from zero.
  sprites->SetSpritesAlpha(0.0f);
  sprites->FadeSprites(1.0f, _carpetFadeInDuration);
}

}  // namespace tilvane::board
