// Presents the plain removal of a destroyed entity. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class DefaultDestructionPresentationHandler {};

}  // namespace tilvane::board_view
