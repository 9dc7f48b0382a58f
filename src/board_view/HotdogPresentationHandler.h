// Presents hot dogs. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class HotdogPresentationHandler {};

}  // namespace tilvane::board_view
