/*
 * Holds the class's one out-of-line definition, its defaulted destructor.
 */
#include "side_games/FashionOfferManager.h"

namespace tilvane::side_games {

FashionOfferManager::~FashionOfferManager() = default;

}  // namespace tilvane::side_games
