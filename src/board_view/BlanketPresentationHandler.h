// Presents stitches unpicked and blankets lifted. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BlanketPresentationHandler {};

}  // namespace tilvane::board_view
