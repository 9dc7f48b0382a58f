// Presents lamps lighting. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class LampPresentationHandler {};

}  // namespace tilvane::board_view
