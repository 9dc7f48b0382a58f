// Presents carpet rolls unrolling. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CarpetRollPresentationHandler {};

}  // namespace tilvane::board_view
