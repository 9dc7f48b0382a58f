// Creates the views of item stacks and items and links multi-cell items. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class ItemFactory {};

}  // namespace tilvane::board
