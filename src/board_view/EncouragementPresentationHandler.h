// Shows an encouragement at a position or at the screen centre. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class EncouragementPresentationHandler {};

}  // namespace tilvane::board_view
