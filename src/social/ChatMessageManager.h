// The door to the direct messages between two players: sending, listing and removing them in the two
// players' one-to-one backend channel, parsing their payloads and telling the player's own messages from
// the other side's. Application-wide, main thread only; nothing is retried, and every failure (to obtain
// the channel, to write, list or remove) faults the returned operation.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "social/DirectChatMessageContent.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::social {

// A received message with its parsed payload. Copies share the one message.
struct ApiChannelMessageAndDeserializedContent {
  std::shared_ptr<const backend::ChannelMessage> channelMessage;
  DirectChatMessageContent deserializedContent;
};

class ChatMessageManager {
 public:
  // Every reading of a channel reads this many of its oldest messages, and no more.
  static constexpr int ChannelReadLimit = 100;

  void Inject(di::Injector& in);

  // Writes the payload into the channel with the user (joined first when not open) once the realtime
  // socket is connected, however long that takes; completes when the backend acknowledges it.
  async::Task<> SendDirectMsgToUser(std::string userId, DirectChatMessageContent directMsgContent);
  // At most `limit` messages of the channel with the user, oldest first, from its beginning.
  async::Task<backend::ChannelMessageList> GetDirectChannelMessagesWithUser(std::string userId, int limit);
  // Removes one of the player's own messages from the channel with the user.
  async::Task<> DeleteDirectMessageSentToUser(std::string userId, std::string channelMessageId);

  // One pair per message, in order. A message whose payload does not parse (empty, not a JSON object, a
  // member of the wrong type) gets a payload of kind None, which every reader ignores.
  std::vector<ApiChannelMessageAndDeserializedContent> GetApiChannelMessageAndDeserializedContents(
      const backend::ChannelMessageList& directApiMsgs) const;
  // Whether the signed-in player sent the message (exact comparison of the user ids).
  bool IsMessageSentByMe(const backend::ChannelMessage& channelMessage) const;

 private:
  server::ServerData* _serverData = nullptr;
};

}  // namespace tilvane::social
