// A team request of the map scene, bound under IGetPlayerID. Its behaviour arrives with its feature.
#pragma once
#include "teams/IGetPlayerID.h"

namespace tilvane::teams {

class GetPlayerIDNakama final : public IGetPlayerID {};

}  // namespace tilvane::teams
