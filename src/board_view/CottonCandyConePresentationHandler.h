// Presents cotton candy cones covering cells. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CottonCandyConePresentationHandler {};

}  // namespace tilvane::board_view
