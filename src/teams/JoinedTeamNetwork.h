// A team request of the map scene, bound under IJoinedTeamNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IJoinedTeamNetwork.h"

namespace tilvane::teams {

class JoinedTeamNetwork final : public IJoinedTeamNetwork {};

}  // namespace tilvane::teams
