// Shows the tutorial steps: their canvas, blur layer and highlights. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class TutorialPresentationHandler {};

}  // namespace tilvane::board_view
