// The game backend itself, for the game process (EmbeddedClient) and for tilvane-server: every user in one
// SQLite file, sessions, storage objects, server functions, notifications, chat channels and the realtime
// hub.
//
// Every call that acts for a user takes the session token and checks it first (signature, expiry, that
// the user still exists): a bad or expired token is a 401. The user is always the token's; no call takes a
// user id to act for, and a user never reads or writes another user's private objects. Passwords are kept
// salted and hashed (PBKDF2-SHA256); tokens are signed with a key made for this database and kept in it.
//
// Thread-safe: one lock guards the database, and realtime events are delivered after it is released, on
// the thread of the call that caused them. Errors are ApiResponseException with the HTTP status.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendTypes.h"

namespace tilvane::backend {

class SqliteDatabase;

// Where a connected socket's events go. Called without the backend's lock held, from any thread.
class IRealtimeSink {
 public:
  virtual ~IRealtimeSink() = default;
  virtual void OnNotification(const Notification& notification) = 0;
  virtual void OnChannelMessage(const ChannelMessage& message) = 0;
  virtual void OnChannelPresence(const ChannelPresenceEvent& presence) = 0;
  // The backend dropped the connection (a fault injected by a test, or the user deleted).
  virtual void OnClosed() = 0;
};

class EmbeddedBackend {
 public:
  struct Options {
    std::filesystem::path databaseFile;
    // The key that signs the test identity's Google id tokens; empty refuses Google sign-in.
    std::string googleTokenKey;
    std::int64_t tokenLifetimeSeconds = 7200;
    std::int64_t refreshTokenLifetimeSeconds = 7 * 24 * 3600;
  };

  // What a server function is given: the session's user, and the backend to act on as the server.
  struct RpcContext {
    std::string UserId;
    std::string Username;
    EmbeddedBackend& Backend;
  };
  // Returns the reply payload; throws ApiResponseException to refuse.
  using RpcFunction = std::function<std::string(const RpcContext& context, const std::string& payload)>;

  // Largest storage value, notification content or chat message accepted.
  static constexpr std::size_t MaxValueBytes = 4 * 1024 * 1024;

  explicit EmbeddedBackend(Options options);
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  void RegisterRpc(std::string id, RpcFunction function);
  // A server-owned object (user id empty), replaced when it exists: the seeded documents.
  void SeedServerObject(const std::string& collection, const std::string& key, const std::string& value,
                        int permissionRead = 2);
  // Every "<collection>/<key>.json" below the folder, as server-owned public objects. Missing folder: none.
  void SeedServerObjects(const std::filesystem::path& folder);

  // Client operations, as IClient names them.
  Session AuthenticateCustom(const std::string& id, const std::string& username, bool create);
  Session AuthenticateDevice(const std::string& id, const std::string& username, bool create);
  Session AuthenticateEmail(const std::string& email, const std::string& password, const std::string& username,
                            bool create);
  Session AuthenticateGoogle(const std::string& token, const std::string& username, bool create);
  Session SessionRefresh(const std::string& refreshToken);
  void LinkCustom(const std::string& token, const std::string& id);
  void LinkDevice(const std::string& token, const std::string& id);
  void LinkEmail(const std::string& token, const std::string& email, const std::string& password);
  void LinkGoogle(const std::string& token, const std::string& googleToken);
  void UnlinkCustom(const std::string& token, const std::string& id);
  void UnlinkDevice(const std::string& token, const std::string& id);
  void UnlinkEmail(const std::string& token, const std::string& email, const std::string& password);
  void UnlinkGoogle(const std::string& token, const std::string& googleToken);

  RpcResult Rpc(const std::string& token, const std::string& id, const std::string& payload);

  std::vector<StorageObjectAck> WriteStorageObjects(const std::string& token,
                                                    const std::vector<StorageObjectWrite>& objects);
  std::vector<StorageObject> ReadStorageObjects(const std::string& token, const std::vector<StorageObjectId>& ids);
  StorageObjectList ListStorageObjects(const std::string& token, const std::string& collection,
                                       const std::string& userId, int limit, const std::string& cursor);
  void DeleteStorageObjects(const std::string& token, const std::vector<StorageObjectId>& ids);

  Account GetAccount(const std::string& token);
  void UpdateAccount(const std::string& token, const std::optional<std::string>& username,
                     const std::optional<std::string>& displayName, const std::optional<std::string>& avatarUrl);
  std::vector<User> GetUsers(const std::string& token, const std::vector<std::string>& ids,
                             const std::vector<std::string>& usernames);

  NotificationList ListNotifications(const std::string& token, int limit, const std::string& cursor);
  void DeleteNotifications(const std::string& token, const std::vector<std::string>& ids);
  ChannelMessageList ListChannelMessages(const std::string& token, const std::string& channelId, int limit,
                                         bool forward, const std::string& cursor);

  // Realtime. ConnectSocket checks the token and returns the connection's session id.
  std::string ConnectSocket(const std::string& token, std::shared_ptr<IRealtimeSink> sink);
  void DisconnectSocket(const std::string& socketSessionId);
  Channel JoinChat(const std::string& socketSessionId, const std::string& target, ChannelType type,
                   bool persistence, bool hidden);
  void LeaveChat(const std::string& socketSessionId, const std::string& channelId);
  ChannelMessageAck WriteChatMessage(const std::string& socketSessionId, const std::string& channelId,
                                     const std::string& content);
  // Closes every socket as if the network had dropped them.
  void DropSockets();

  // For server functions: act as the server.
  void SetUserMetadata(const std::string& userId, const std::string& metadata,
                       const std::optional<std::string>& avatarUrl);
  void DeleteUser(const std::string& userId);
  std::optional<StorageObject> ReadObjectAsServer(const std::string& collection, const std::string& key,
                                                  const std::string& userId);
  void WriteObjectAsServer(const StorageObject& object);
  void SendNotification(const std::string& userId, Notification notification);

 private:
  struct Claims {
    std::string userId;
    std::string username;
  };
  struct SocketConnection;

  Claims Authorize(const std::string& token);  // lock held
  Session MakeSession(const std::string& userId, const std::string& username, bool created);
  std::string CreateUser(const std::string& username);  // lock held; returns the id
  std::optional<std::string> FindUser(const char* column, const std::string& value);
  Session AuthenticateBy(const char* column, const std::string& value, const std::string& username, bool create,
                         const std::function<void(const std::string& userId)>& onCreate = {});
  void LinkColumn(const std::string& token, const char* column, const std::string& value);
  void UnlinkColumn(const std::string& token, const char* column, const std::string& value);
  std::string VerifyGoogleToken(const std::string& googleToken) const;
  User ReadUser(const std::string& userId);
  std::vector<std::shared_ptr<IRealtimeSink>> SinksOfUser(const std::string& userId);
  std::vector<std::shared_ptr<IRealtimeSink>> SinksOfChannel(const std::string& channelId);

  Options _options;
  std::string _signingKey;
  std::unique_ptr<SqliteDatabase> _db;
  std::map<std::string, RpcFunction> _rpcs;
  std::map<std::string, std::shared_ptr<SocketConnection>> _sockets;
  mutable std::recursive_mutex _mutex;
};

}  // namespace tilvane::backend
