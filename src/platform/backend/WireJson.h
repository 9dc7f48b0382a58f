// The backend's records in the JSON of its public protocol (snake_case field names, enums as numbers,
// times as RFC 3339 text, defaults left out), both ways: the wire client writes requests and reads
// replies, tilvane-server reads requests and writes replies.
//
// Readers take outside input: a field of the wrong type, or a required field that is missing, is an
// ApiResponseException (status -1 on the client's side, 400 on the server's) whose message names the
// operation and the field. Unknown fields are ignored; camelCase names are accepted too.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::backend::wire {

// Who reads: a bad field is the reply's fault (client) or the request's (server).
enum class Side { Client, Server };

class Reader {
 public:
  Reader(const json::Json& object, std::string operation, Side side);

  std::string String(std::string_view field) const;
  std::string RequireString(std::string_view field) const;
  std::int64_t Int(std::string_view field) const;  // also from a decimal string (64-bit protobuf mapping)
  bool Bool(std::string_view field) const;         // also {"value": bool} (wrapper types)
  std::int64_t Time(std::string_view field) const;
  // The object at the field (empty object when absent).
  Reader Object(std::string_view field) const;
  std::vector<Reader> Array(std::string_view field) const;
  std::vector<std::string> Strings(std::string_view field) const;
  bool Has(std::string_view field) const;

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  const std::string& Operation() const { return _operation; }

 private:
  const json::Json* Find(std::string_view field) const;

  const json::Json& _object;
  std::string _operation;
  Side _side;
};

// Parses a body as a JSON object; anything else fails as the reader would.
json::Json ParseObject(std::string_view text, const std::string& operation, Side side);

std::string FormatTime(std::int64_t unixSeconds);
std::int64_t ParseTime(std::string_view text);  // -1 when it is not RFC 3339

json::Json ToJson(const Session& session);
// The user, user name and expiry come from the token's claims.
Session ReadSession(const Reader& reader);

json::Json ToJson(const StorageObjectWrite& object);
StorageObjectWrite ReadStorageObjectWrite(const Reader& reader);
json::Json ToJson(const StorageObjectId& id);
StorageObjectId ReadStorageObjectId(const Reader& reader);
json::Json ToJson(const StorageObject& object);
StorageObject ReadStorageObject(const Reader& reader);
json::Json ToJson(const StorageObjectAck& ack);
StorageObjectAck ReadStorageObjectAck(const Reader& reader);
json::Json ToJson(const User& user);
User ReadUser(const Reader& reader);
json::Json ToJson(const Account& account);
Account ReadAccount(const Reader& reader);
json::Json ToJson(const Notification& notification);
Notification ReadNotification(const Reader& reader);
json::Json ToJson(const ChannelMessage& message);
ChannelMessage ReadChannelMessage(const Reader& reader);
json::Json ToJson(const ChannelMessageAck& ack);
ChannelMessageAck ReadChannelMessageAck(const Reader& reader);
json::Json ToJson(const UserPresence& presence);
UserPresence ReadUserPresence(const Reader& reader);
json::Json ToJson(const Channel& channel);
Channel ReadChannel(const Reader& reader);
json::Json ToJson(const ChannelPresenceEvent& presence);
ChannelPresenceEvent ReadChannelPresenceEvent(const Reader& reader);

// The protocol's error body: {"code": <gRPC status>, "message": text}.
json::Json ErrorBody(int grpcCode, std::string_view message);

}  // namespace tilvane::backend::wire
