// Presents wool balls rolling and their path pieces. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class WoolPresentationHandler {};

}  // namespace tilvane::board_view
