// Draws the outline of the cells of one multi-cell item kind; each user has its own. Its presentation arrives with its
// feature.
#pragma once

namespace tilvane::board_view {

class ItemBorderPresentationHandler {};

}  // namespace tilvane::board_view
