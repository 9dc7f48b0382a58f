// A team request of the map scene, bound under ILeaveChatNetwork. Until the team chat arrives there is no
// channel to leave, so leaving is only counted.
#pragma once
#include "teams/ILeaveChatNetwork.h"

namespace tilvane::teams {

class LeaveChatNetwork final : public ILeaveChatNetwork {
 public:
  void LeaveTeamChat() override { ++LeaveTeamChatCalls; }
  int LeaveTeamChatCalls = 0;
};

}  // namespace tilvane::teams
