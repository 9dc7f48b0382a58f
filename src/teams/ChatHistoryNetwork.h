// A team request of the map scene, bound under IChatHistoryNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/IChatHistoryNetwork.h"

namespace tilvane::teams {

class ChatHistoryNetwork final : public IChatHistoryNetwork {};

}  // namespace tilvane::teams
