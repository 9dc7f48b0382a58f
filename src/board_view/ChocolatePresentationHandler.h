// Presents chocolates flying into their boxes. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class ChocolatePresentationHandler {};

}  // namespace tilvane::board_view
