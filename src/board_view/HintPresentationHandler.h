// Shows the hinted move. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class HintPresentationHandler {};

}  // namespace tilvane::board_view
