/*
 * Starts the explosion animation on the facade's skeletal player and queues the completion there,
 * or runs the completion at once when that throws.
 */
#include "board/model/entities/ItemStrategyHelper.h"

#include <exception>
#include <stdexcept>

#include "board/model/entities/EntityConstants.h"
#include "board/model/entities/OnceAction.h"

namespace tilvane::board {

void ItemStrategyHelper::PlayDefaultExplosionEffect(EntityFacade& facade, Action onComplete) {
  const OnceAction done(std::move(onComplete));
  try {
    IEntitySpineAnimationController* player = facade.entitySpineAnimationController;
    // Caught just below, so a missing player ends the same way as a failing one.
    if (!player) throw std::invalid_argument("the view has no skeletal player");
    player->Play(EntityConstants::ExplosionAnimation, {}, false, 0);
    player->AddActionToRunAfterAnimationDuration(EntityConstants::ExplosionAnimation, done.AsAction());
  } catch (const std::exception&) {
    done();
  }
}

}  // namespace tilvane::board
