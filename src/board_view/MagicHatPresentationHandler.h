// Presents magic hats filling. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class MagicHatPresentationHandler {};

}  // namespace tilvane::board_view
