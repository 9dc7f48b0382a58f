// "edit chat" (map scene), with the panel's loading mark: replaces the stored content of a chat message (a gift
// marked collected, an expired message marked deleted). Success hands back the content the server stored.
// Each call replaces the stored callbacks.
#pragma once
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "storage/ChatMessage.h"
#include "teams/network/requests/TeamRequest.h"

namespace tilvane::teams {

class MessageEditNetwork : private TeamRequest {
 public:
  void Inject(di::Injector& in) { InjectBase(in); }
  virtual ~MessageEditNetwork() = default;

  virtual async::Task<> EditChatMessage(std::function<void(ChatMessage)> onSuccess,
                                        std::function<void(ErrorCode)> onFailure, std::string messageId,
                                        std::string channelId, std::string teamId, std::string senderId,
                                        ChatMessage chatMessage);

 private:
  std::function<void(ChatMessage)> _onSuccess;
  std::function<void(ErrorCode)> _onFailure;
};

}  // namespace tilvane::teams
