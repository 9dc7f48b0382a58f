// Presents the super rainbow ball. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class SuperBallPresentationHandler {};

}  // namespace tilvane::board_view
