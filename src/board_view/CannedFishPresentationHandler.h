// Presents fish boxes and packs opening. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CannedFishPresentationHandler {};

}  // namespace tilvane::board_view
