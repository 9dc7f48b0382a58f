// Shows a placement effect where a power-up is placed. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class PowerUpPlacementPresentationHandler {};

}  // namespace tilvane::board_view
