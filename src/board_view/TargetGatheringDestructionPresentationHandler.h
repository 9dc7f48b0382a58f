// Flies a destroyed goal piece to its goal counter. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class TargetGatheringDestructionPresentationHandler {};

}  // namespace tilvane::board_view
