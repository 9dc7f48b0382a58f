// A team request of the map scene, bound under ITeamSearcherNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/ITeamSearcherNetwork.h"

namespace tilvane::teams {

class TeamSearcherNetwork final : public ITeamSearcherNetwork {};

}  // namespace tilvane::teams
