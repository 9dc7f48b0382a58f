// A team request of the map scene, bound under IOnlineUsersInChatNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IOnlineUsersInChatNetwork.h"

namespace tilvane::teams {

class OnlineUsersInChatNetwork final : public IOnlineUsersInChatNetwork {};

}  // namespace tilvane::teams
