// Presents clown hats growing back and clowns flying to their goal. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class ClownPresentationHandler {};

}  // namespace tilvane::board_view
