// The realtime socket of the game backend: one connection per session for chat, presences and
// notifications.
//
// Events are raised on the socket's own thread (the embedded backend raises them on the thread of the
// call that caused them); subscribers that touch game state hand over to the main thread themselves.
// The operations are tasks on the main thread; they fail with ApiResponseException when the socket is
// not connected or the server refuses.
#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/SocketEvent.h"

namespace tilvane::backend {

class ISocket {
 public:
  virtual ~ISocket() = default;

  SocketEvent<> Connected;
  SocketEvent<> Closed;  // also when the server or the network dropped the connection
  SocketEvent<Notification> ReceivedNotification;
  SocketEvent<ChannelMessage> ReceivedChannelMessage;
  SocketEvent<ChannelPresenceEvent> ReceivedChannelPresence;

  virtual bool IsConnected() const = 0;
  virtual async::Task<> ConnectAsync(Session session, bool appearOnline, int connectTimeoutSeconds) = 0;
  // Does nothing when the socket is not connected.
  virtual async::Task<> CloseAsync() = 0;

  // A direct-message channel joins the target user; a group channel the group; a room the room name.
  virtual async::Task<Channel> JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                             bool hidden) = 0;
  virtual async::Task<> LeaveChatAsync(std::string channelId) = 0;
  // `content` is a JSON object text.
  virtual async::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) = 0;
  // Removes a message of a joined channel; only its sender may.
  virtual async::Task<ChannelMessageAck> RemoveChatMessageAsync(std::string channelId, std::string messageId) = 0;
};

}  // namespace tilvane::backend
