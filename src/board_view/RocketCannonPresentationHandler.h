// Presents the rocket cannon's rockets. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class RocketCannonPresentationHandler {};

}  // namespace tilvane::board_view
