// A team request of the map scene, bound under IEditTeamNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IEditTeamNetwork.h"

namespace tilvane::teams {

class EditTeamNetwork final : public IEditTeamNetwork {};

}  // namespace tilvane::teams
