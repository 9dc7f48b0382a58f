// Presents canned pineapples opening. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CannedPineapplePresentationHandler {};

}  // namespace tilvane::board_view
