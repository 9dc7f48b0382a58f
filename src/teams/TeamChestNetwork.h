// Application-wide object of the teams.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::teams {

class TeamChestNetwork {
};

}  // namespace tilvane::teams
