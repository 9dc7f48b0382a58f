// A team request of the map scene, bound under IPlayersRatingNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IPlayersRatingNetwork.h"

namespace tilvane::teams {

class FakePlayersRatingNetwork final : public IPlayersRatingNetwork {};

}  // namespace tilvane::teams
