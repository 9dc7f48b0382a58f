// A system base that adds nothing; kept for systems that are not scheduled.
#pragma once
#include "board/model/core/System.h"

namespace tilvane::board {

class TransientSystem : public System {};

}  // namespace tilvane::board
