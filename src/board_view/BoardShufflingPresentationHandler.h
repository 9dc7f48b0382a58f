// Shows the no-move and shuffling feedback and moves every stack to its new cell. Its presentation arrives with its
// feature.
#pragma once

namespace tilvane::board_view {

class BoardShufflingPresentationHandler {};

}  // namespace tilvane::board_view
