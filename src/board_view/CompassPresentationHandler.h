// Presents compass hands turning. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CompassPresentationHandler {};

}  // namespace tilvane::board_view
