// Presents explosions with their shakes and shockwaves. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class ExplosionPresentationHandler {};

}  // namespace tilvane::board_view
