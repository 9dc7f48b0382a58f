// Draws the outline of the areas covered by one tile kind; each user has its own. Its presentation arrives with its
// feature.
#pragma once

namespace tilvane::board_view {

class TileBorderPresentationHandler {};

}  // namespace tilvane::board_view
