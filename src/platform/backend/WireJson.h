// The backend's records in the JSON of its public protocol (snake_case field names, enums as numbers,
// times as RFC 3339 text, defaults left out), both ways: the wire client writes requests and reads
// replies, tilvane-server reads requests and writes replies.
//
// Readers take outside input: a field of the wrong type or out of its range, or a required field that is
// missing, is an ApiResponseException (status -1 on the client's side, 400 on the server's) whose message
// names the operation and the field. Unknown fields are ignored; camelCase names are accepted too.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "platform/backend/TournamentTypes.h"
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
  // A whole number that fits `int`; `absent` when the field is not there.
  int Int32(std::string_view field, int absent = 0) const;
  bool Bool(std::string_view field) const;         // also {"value": bool} (wrapper types)
  std::int64_t Time(std::string_view field) const;
  // The object at the field (empty object when absent).
  Reader Object(std::string_view field) const;
  std::vector<Reader> Array(std::string_view field) const;
  // The entries of the list at the field as they stand, objects or not (none when absent).
  std::vector<const json::Json*> Entries(std::string_view field) const;
  std::vector<std::string> Strings(std::string_view field) const;
  bool Has(std::string_view field) const;

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  const std::string& Operation() const { return _operation; }
  const json::Json& Value() const { return _object; }
  Side ReadingSide() const { return _side; }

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
// The user, user name, expiry and vars come from the token's claims.
Session ReadSession(const Reader& reader);

// The records, each kept as one list of fields that writing and reading both follow: StorageObjectWrite,
// StorageObjectId (with "version" for deletes), StorageObject, StorageObjectAck, User, Account,
// Notification, ChannelMessage, ChannelMessageAck, UserPresence, Channel, ChannelPresenceEvent, Tournament,
// LeaderboardRecord, Group, UserGroup, GroupUser, Friend, and a
// Credential's account body (its fields by kind, and "vars"). Reading a Credential takes its kind first.
template <class T>
json::Json ToJson(const T& record);
template <class T>
T Read(const Reader& reader);
Credential ReadCredential(CredentialKind kind, const Reader& reader);
// A list of records as a JSON array, and the records of the list at `field` (none when absent).
template <class T>
json::Json ToJsonList(const std::vector<T>& records);
template <class T>
std::vector<T> ReadList(const Reader& reader, std::string_view field);

// A page of tournament records. Each record is read on its own: one that does not read is left out, with
// one warning naming its list and place, so the rest of the page still shows.
TournamentRecordList ReadRecordList(const Reader& reader);

// Session vars: an object of texts.
std::map<std::string, std::string> ReadVars(const Reader& reader, std::string_view field);

// The protocol's error body: {"code": <gRPC status>, "message": text}.
json::Json ErrorBody(int grpcCode, std::string_view message);

}  // namespace tilvane::backend::wire
