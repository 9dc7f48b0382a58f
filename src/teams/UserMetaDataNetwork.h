// Application-wide object of the teams.
// Its behaviour arrives with its feature.
#pragma once
#include "teams/IUserMetaDataNetwork.h"

namespace tilvane::teams {

class UserMetaDataNetwork : public IUserMetaDataNetwork {
};

}  // namespace tilvane::teams
