// Presents books flying from bookshelves. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BookshelfPresentationHandler {};

}  // namespace tilvane::board_view
