// Presents falling stacks landing. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class GravityPresentationHandler {};

}  // namespace tilvane::board_view
