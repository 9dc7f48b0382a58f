// Presents butterflies and gramophones. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class ButterflyPresentationHandler {};

}  // namespace tilvane::board_view
