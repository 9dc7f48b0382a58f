// Presents lollipops taking colour. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class LollipopPresentationHandler {};

}  // namespace tilvane::board_view
