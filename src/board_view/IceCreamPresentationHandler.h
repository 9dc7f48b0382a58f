// Presents ice creams firing and refilling. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class IceCreamPresentationHandler {};

}  // namespace tilvane::board_view
