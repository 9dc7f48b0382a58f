// A team request of the map scene, bound under IJoinableTeamsNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IJoinableTeamsNetwork.h"

namespace tilvane::teams {

class JoinableTeamsNetwork final : public IJoinableTeamsNetwork {};

}  // namespace tilvane::teams
