// Application-wide object of the teams.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::teams {

class GetMembersNetwork {
};

}  // namespace tilvane::teams
