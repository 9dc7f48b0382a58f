// Hides the other regions' cells and moves the camera to the next region. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class RegionChangePresentationHandler {};

}  // namespace tilvane::board_view
