// A team request of the map scene, bound under ILeaveChatNetwork. Its behaviour arrives with its feature.
#pragma once
#include "teams/ILeaveChatNetwork.h"

namespace tilvane::teams {

class LeaveChatNetwork final : public ILeaveChatNetwork {};

}  // namespace tilvane::teams
