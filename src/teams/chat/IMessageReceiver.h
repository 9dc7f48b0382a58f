// The team chat's live messages, one record at a time, on the main thread (map scene).
#pragma once
#include "server/LockFreeEvent.h"
#include "storage/ChatMessage.h"

namespace tilvane::teams {

class IMessageReceiver {
 public:
  virtual ~IMessageReceiver() = default;
  // Raised on the main thread; handlers may be added and removed from any thread.
  server::LockFreeEvent<ChatMessage> MessageReceived;
};

}  // namespace tilvane::teams
