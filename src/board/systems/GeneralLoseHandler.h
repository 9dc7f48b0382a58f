// A lost level: warnings, the one extra-move advert offer per level, then the context's loss. Its work arrives with its
// feature.
#pragma once

namespace tilvane::board {

class GeneralLoseHandler {};

}  // namespace tilvane::board
