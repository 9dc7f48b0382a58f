// The server's own posts and edits in chat channels.
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Uuid.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

// Lets the server post, read back and rewrite channel messages directly in the messages table,
// with no session token involved. New content is checked before _mutex is taken, and the database
// work then runs under it. A new post is handed to the channel's sinks once the lock is released,
// while an edit changes the stored content and calls no sink. Posting and reading both finish
// through FillChannelFields, so they derive the same extra fields from the channel id.
constexpr int InvalidArgument = 3;

// The size is tested first, so an oversized text is refused without the cost of parsing it. Valid
// JSON that is not an object, such as an array or a bare number, fails as well.
void CheckObject(const std::string& content) {
  if (content.size() > EmbeddedBackend::MaxValueBytes) throw ApiResponseException(400, "Message content is too large", InvalidArgument);
  const auto parsed = json::Parse(content);
  if (!parsed || !parsed->is_object()) throw ApiResponseException(400, "Message content must be a JSON object", InvalidArgument);
}

// Takes the group id from between the "3." prefix and the next dot: "3.abc.def" gives "abc".
// Without a second dot, GroupId stays as it was.
void FillChannelFields(ChannelMessage& message) {
  if (message.ChannelId.starts_with("3.")) {
    const auto end = message.ChannelId.find('.', 2);
    if (end != std::string::npos) message.GroupId = message.ChannelId.substr(2, end - 2);
  }
  message.Persistent = true;
}

}  // namespace

ChannelMessage EmbeddedBackend::WriteChannelMessageAsServer(const std::string& channelId, const std::string& senderId,
                                                            const std::string& content) {
  CheckObject(content);
  std::vector<std::shared_ptr<IRealtimeSink>> sinks;
  ChannelMessage message;
  {
    std::lock_guard lock(_mutex);
    message.ChannelId = channelId;
    message.MessageId = crypto::Uuid::NewUuid();
    message.SenderId = senderId;
    // An empty sender has no user to look up. The name goes into the row, and later reads return
    // that copy.
    message.Username = senderId.empty() ? std::string() : ReadUser(senderId).Username;
    message.Content = content;
    message.CreateTime = message.UpdateTime = core::Clock::Current().UnixSeconds();
    FillChannelFields(message);
    SqliteStatement(*_db,
                    "INSERT INTO messages (id, channel_id, code, sender_id, username, content, create_time) VALUES "
                    "(?, ?, 0, ?, ?, ?, ?)")
        .Bind(1, message.MessageId)
        .Bind(2, channelId)
        .Bind(3, message.SenderId)
        .Bind(4, message.Username)
        .Bind(5, content)
        .Bind(6, message.CreateTime)
        .Run();
    // The sinks are collected under the lock but called after it, so a slow sink does not hold up
    // other backend calls.
    sinks = SinksOfChannel(channelId);
  }
  for (auto& sink : sinks) sink->OnChannelMessage(message);
  return message;
}

std::optional<ChannelMessage> EmbeddedBackend::ReadChannelMessageAsServer(const std::string& channelId,
                                                                          const std::string& messageId) {
  std::lock_guard lock(_mutex);
  SqliteStatement row(*_db,
                      "SELECT sender_id, username, content, create_time FROM messages WHERE id = ? AND channel_id = ?");
  row.Bind(1, messageId).Bind(2, channelId);
  // A message id that exists in another channel counts as not found.
  if (!row.Step()) return std::nullopt;
  ChannelMessage message;
  message.ChannelId = channelId;
  message.MessageId = messageId;
  message.SenderId = row.Text(0);
  message.Username = row.Text(1);
  message.Content = row.Text(2);
  message.CreateTime = message.UpdateTime = row.Int(3);
  FillChannelFields(message);
  return message;
}

bool EmbeddedBackend::UpdateChannelMessageAsServer(const std::string& channelId, const std::string& messageId,
                                                   const std::string& content) {
  CheckObject(content);
  std::lock_guard lock(_mutex);
  // This query supplies the return value. It shares one lock with the update, so the row cannot
  // vanish in between through another locked call.
  SqliteStatement row(*_db, "SELECT 1 FROM messages WHERE id = ? AND channel_id = ?");
  row.Bind(1, messageId).Bind(2, channelId);
  if (!row.Step()) return false;
  SqliteStatement(*_db, "UPDATE messages SET content = ? WHERE id = ? AND channel_id = ?")
      .Bind(1, content)
      .Bind(2, messageId)
      .Bind(3, channelId)
      .Run();
  return true;
}

}  // namespace tilvane::backend
