// A team request of the map scene, bound under IRandomJoinTeamNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IRandomJoinTeamNetwork.h"

namespace tilvane::teams {

class RandomJoinTeamNetwork final : public IRandomJoinTeamNetwork {};

}  // namespace tilvane::teams
