// Launches trail effects from a start to a target position. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class TrailEffectsPresentationHandler {};

}  // namespace tilvane::board_view
