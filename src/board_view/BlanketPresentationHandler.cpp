/*
 * Queues the removal clip through the piece's facade; a piece without a facade, or whose facade
 * has no spine controller, is passed over silently.
 */
#include "board_view/BlanketPresentationHandler.h"

#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/presentation/SpineAnimationNames.h"

namespace tilvane::board_view {

void BlanketPresentationHandler::PlayDestructionAnimation(board::Item& piece) {
  if (piece.Facade && piece.Facade->entitySpineAnimationController)
    piece.Facade->entitySpineAnimationController->AddToPlayList(board::SpineAnimationNames::ExplosiveItemExplosion, {},
                                                                false, 0);
}

}  // namespace tilvane::board_view
