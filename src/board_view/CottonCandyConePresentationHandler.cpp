/*
 * Passes the cone's start, end, side and counter straight to the effect helper. The helper's
 * result is dropped, so the caller is not told whether a cone appeared.
 */
#include "board_view/CottonCandyConePresentationHandler.h"

#include "board/presentation/EffectViews.h"

namespace tilvane::board_view {

void CottonCandyConePresentationHandler::CreateConeInASide(engine::Vector3 initialPosition,
                                                          engine::Vector3 destinationPosition, board::Side side,
                                                          std::int32_t counter) {
  board::TryCreateEffect(_coneFactory, initialPosition, destinationPosition, side, counter);
}

}  // namespace tilvane::board_view
