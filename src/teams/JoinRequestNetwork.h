// A team request of the map scene, bound under IJoinRequestNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IJoinRequestNetwork.h"

namespace tilvane::teams {

class JoinRequestNetwork final : public IJoinRequestNetwork {};

}  // namespace tilvane::teams
