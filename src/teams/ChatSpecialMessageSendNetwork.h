// An object of the team feature in the map scene. Until the special chat messages arrive it caches none, so
// clearing the cache is only counted.
#pragma once

namespace tilvane::teams {

class ChatSpecialMessageSendNetwork {
 public:
  void ClearAllCachedChatMessages() { ++ClearAllCachedChatMessagesCalls; }
  int ClearAllCachedChatMessagesCalls = 0;
};

}  // namespace tilvane::teams
