// The badge highlighted in the badge selection popup (map scene scope).
#pragma once
#include "teams/state/TeamSignals.h"

namespace tilvane::teams {

struct TeamAvatarSlot {
  teams::AvatarID AvatarID;
};

}  // namespace tilvane::teams
