// Presents flower pot groups clearing. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class FlowerPotPresentationHandler {};

}  // namespace tilvane::board_view
