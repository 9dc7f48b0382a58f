// A team request of the map scene, bound under IJoinTeamNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IJoinTeamNetwork.h"

namespace tilvane::teams {

class JoinTeamNetwork final : public IJoinTeamNetwork {};

}  // namespace tilvane::teams
