// Flies objects to a cell or to a goal icon. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class TargetObjectPresentationHandler {};

}  // namespace tilvane::board_view
