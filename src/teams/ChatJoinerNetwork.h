// A team request of the map scene, bound under IChatJoinerNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IChatJoinerNetwork.h"

namespace tilvane::teams {

class ChatJoinerNetwork final : public IChatJoinerNetwork {};

}  // namespace tilvane::teams
