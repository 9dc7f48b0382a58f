// Presents water pouring from pails. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class PailOfWaterPresentationHandler {};

}  // namespace tilvane::board_view
