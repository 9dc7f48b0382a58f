// Presents creeping ivy growing and being cut. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CreepingIvyPresentationHandler {};

}  // namespace tilvane::board_view
