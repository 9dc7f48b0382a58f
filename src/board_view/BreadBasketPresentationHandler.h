// Presents bread collected from baskets. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BreadBasketPresentationHandler {};

}  // namespace tilvane::board_view
