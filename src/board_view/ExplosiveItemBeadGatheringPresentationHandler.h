// Gathers the matched beads into a special piece they create. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class ExplosiveItemBeadGatheringPresentationHandler {};

}  // namespace tilvane::board_view
