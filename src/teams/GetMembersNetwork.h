// The members of a team, bound in the application scope and again in the map scene (under IGetTeamMembers).
// Its behaviour arrives with its feature.
#pragma once
#include "teams/IGetTeamMembers.h"

namespace tilvane::teams {

class GetMembersNetwork : public IGetTeamMembers {};

}  // namespace tilvane::teams
