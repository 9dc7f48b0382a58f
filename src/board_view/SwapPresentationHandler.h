// Animates two cells' stacks towards each other's positions. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class SwapPresentationHandler {};

}  // namespace tilvane::board_view
