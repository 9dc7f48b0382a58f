// Writes a chat record to the team channel (map scene).
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "storage/ChatMessage.h"

namespace tilvane::teams {

class IMessageSender {
 public:
  virtual ~IMessageSender() = default;
  // `onSuccess` receives the local echo once the server acknowledged the write; `onFail` runs when it could
  // not be written.
  virtual async::Task<> SendMessage(ChatMessage chatMessage, std::function<void(const ChatMessage&)> onSuccess,
                                    std::function<void()> onFail) = 0;
};

}  // namespace tilvane::teams
