// Presents ringing telephones. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class TelephonePresentationHandler {};

}  // namespace tilvane::board_view
