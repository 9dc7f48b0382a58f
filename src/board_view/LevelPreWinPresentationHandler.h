// Shows the level-complete picture and the skip button of the win sequence. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class LevelPreWinPresentationHandler {};

}  // namespace tilvane::board_view
