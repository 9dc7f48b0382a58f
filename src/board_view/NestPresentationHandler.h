// Presents birds flying to their nests. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class NestPresentationHandler {};

}  // namespace tilvane::board_view
