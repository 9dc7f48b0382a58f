// Hides the borders and the cells when the board leaves the screen. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BoardDisappearPresentationHandler {};

}  // namespace tilvane::board_view
