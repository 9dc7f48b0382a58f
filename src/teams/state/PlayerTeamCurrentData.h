// The player's team of this map session (map scene scope, fresh with each load of the map): the membership
// entry as the backend lists a user's groups (the group, whose id is the team id, and the player's standing)
// and the joined chat channel of the team.
#pragma once
#include <optional>

#include "platform/backend/BackendTypes.h"

namespace tilvane::teams {

struct PlayerTeamCurrentData {
  std::optional<backend::UserGroup> Team;
  std::optional<backend::Channel> TeamChat;
};

}  // namespace tilvane::teams
