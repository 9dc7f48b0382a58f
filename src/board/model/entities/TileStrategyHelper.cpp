/*
 * Plays a tile's explosion and fades its sprites over the same length of time, turning a failure
 * into immediate completion.
 */
#include "board/model/entities/TileStrategyHelper.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "board/model/entities/EntityConstants.h"
#include "board/model/entities/OnceAction.h"

namespace tilvane::board {

void TileStrategyHelper::PlayDefaultExplosionEffect(EntityFacade& facade, Action onComplete) {
  const OnceAction done(std::move(onComplete));
  try {
    IEntitySpineAnimationController* player = facade.entitySpineAnimationController;
    if (!player) throw std::invalid_argument("the view has no skeletal player");
    // The length is read before playback starts, so a throw here leaves nothing playing.
    const float duration = player->GetAnimationDuration(EntityConstants::ExplosionAnimation);
    // The player and the catch block share this callback, since a throw from the fade arrives
    // after Play has already received it.
    player->Play(EntityConstants::ExplosionAnimation, done.AsAction(), false, 0);
    TryFadeBorders(facade, duration);
  } catch (const std::exception&) {
    // The destruction presentation must not wait on a view that cannot play its explosion.
    done();
  }
}

void TileStrategyHelper::TryFadeBorders(EntityFacade& parent, float duration) {
  if (parent.entityAnimationController) parent.entityAnimationController->FadeSprites(0.0f, duration);
}

}  // namespace tilvane::board
