// Creates the views of walls, portals and generators. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class SlotAttachmentFactory {};

}  // namespace tilvane::board
