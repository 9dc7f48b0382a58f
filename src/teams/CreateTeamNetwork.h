// A team request of the map scene, bound under ICreateTeamNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/ICreateTeamNetwork.h"

namespace tilvane::teams {

class CreateTeamNetwork final : public ICreateTeamNetwork {};

}  // namespace tilvane::teams
