// Plays an entity's explosion presentation through its strategy. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class EntityDestructionPresentationHandler {};

}  // namespace tilvane::board_view
