// Plays an entity's hit presentation through its strategy. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class EntityHitPresentationHandler {};

}  // namespace tilvane::board_view
