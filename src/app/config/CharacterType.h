// The story characters and what they can play.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class CharacterType { None = 0, Cat = 1, Grandma = 2, Grandpa = 3, Girl = 4, Boy = 5, Neighbour = 6 };

enum class CharacterAnimation { None = 0, Idle = 1, Talk = 2, Stand = 3, Walk = 4, Happy = 5, Sad = 6, Surprised = 7 };

enum class CharacterState { Normal = 0, Happy = 1, Sad = 2, Angry = 3, Surprised = 4 };

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::CharacterType, 0, 6)
TILVANE_JSON_ENUM_RANGE(tilvane::app::CharacterAnimation, 0, 7)
TILVANE_JSON_ENUM_RANGE(tilvane::app::CharacterState, 0, 4)
