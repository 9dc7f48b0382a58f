/*
 * Serves the tournament part of the HTTP API by turning a path, method, query and body into one
 * call on the embedded backend and its result into JSON. HandleTournamentCall first decides
 * whether the path is its own, then asks for a token, then picks the call from the number and text
 * of the path's segments. The helpers before it read and range-check query numbers. Every refusal
 * leaves as an exception thrown by Refuse, so a helper's result can be passed straight on as an
 * argument.
 */
#include "server_host/BackendHttpTournaments.h"

#include <charconv>

#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireJson.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server_host/HttpQuery.h"

namespace tilvane::server_host {

using backend::wire::Reader;
using backend::wire::Side;
using http::First;
using http::Query;
using http::Refuse;

namespace {

// An absent parameter and an empty one ("limit=") both give nullopt, so the caller's default
// applies. Text that is present but is not a number is refused.
std::optional<std::int64_t> Number(const Query& query, const std::string& name) {
  const std::string value = First(query, name);
  if (value.empty()) return std::nullopt;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Both tests are needed: "12abc" parses as 12 without an error but stops at "a", while a value
  // too large for 64 bits sets the error. Leading spaces and a plus sign are refused too, as
  // from_chars accepts neither.
  if (error != std::errc() || end != value.data() + value.size())
    Refuse(400, 3, "Query parameter \"" + name + "\" must be a whole number");
  return number;
}

// A limit out of range is refused, not clamped: 101 gives status 400. The fallback is returned
// unchecked, so callers must pass a sensible one.
int Limit(const Query& query, int fallback) {
  const auto value = Number(query, "limit");
  if (!value) return fallback;
  if (*value < 1 || *value > 100) Refuse(400, 3, "Invalid limit - limit must be between 1 and 100");
  return static_cast<int>(*value);
}

int Category(const Query& query, const std::string& name, int fallback) {
  const auto value = Number(query, name);
  if (!value) return fallback;
  // The range check comes before the cast, so narrowing to int cannot change the value.
  if (*value < 0 || *value > 127) Refuse(400, 3, "Invalid category - categories must be between 0 and 127");
  return static_cast<int>(*value);
}

ApiReply Reply(const json::Json& body) { return {200, json::Dump(body)}; }

json::Json RecordListJson(const backend::TournamentRecordList& list) {
  // The rank count goes out as a JSON string (250 becomes "250"), so a client must read it as
  // text.
  json::Json reply = {{"records", backend::wire::ToJsonList(list.Records)},
                      {"owner_records", backend::wire::ToJsonList(list.OwnerRecords)},
                      {"rank_count", std::to_string(list.RankCount)}};
  // An empty cursor is left out of the reply altogether, so a client tests for the key and not for
  // an empty string.
  if (!list.NextCursor.empty()) reply["next_cursor"] = list.NextCursor;
  if (!list.PrevCursor.empty()) reply["prev_cursor"] = list.PrevCursor;
  return reply;
}

}  // namespace

// Gives nullopt only for a path outside the tournament calls, which leaves the caller free to try
// other handlers. Once the path matches, the result is a reply or an exception.
std::optional<ApiReply> HandleTournamentCall(backend::EmbeddedBackend& backend, const std::string& method,
                                             const std::string& path, const Query& query, const std::string& token,
                                             const std::string& body) {
  constexpr std::string_view root = "/v2/tournament";
  // The slash at the end of the prefix matters: without it "/v2/tournaments" would match as well.
  // This test precedes the token check, so a path of another handler is not refused with 401 here.
  if (path != root && !path.starts_with("/v2/tournament/")) return std::nullopt;
  if (token.empty()) Refuse(401, 16, "Auth token required");

  if (path == root) {
    if (method != "GET") Refuse(405, 12, "Method not allowed");
    // The default category bounds, 0 and 127, span all that Category accepts. The times stay
    // optional, so an absent time differs from 0. C++ does not fix the order in which arguments
    // are evaluated, so with two bad parameters either one may be named in the refusal.
    const auto list = backend.ListTournaments(token, Category(query, "category_start", 0),
                                              Category(query, "category_end", 127), Number(query, "start_time"),
                                              Number(query, "end_time"), Limit(query, 1), First(query, "cursor"));
    json::Json reply = {{"tournaments", backend::wire::ToJsonList(list.Tournaments)}};
    if (!list.Cursor.empty()) reply["cursor"] = list.Cursor;
    return Reply(reply);
  }

  // The segments are split before they are decoded, so an id holding an escaped "/" stays one segment.
  std::vector<std::string> segments;
  // The path is known to start with the root and a slash, so this offset is within it.
  // "/v2/tournament/" leaves an empty rest and one empty segment, hence segments[0] always exists.
  std::string_view rest = std::string_view(path).substr(root.size() + 1);
  while (true) {
    const auto slash = rest.find('/');
    // Without a further slash, substr takes the whole remainder. "a%2Fb/join" becomes the two
    // segments "a/b" and "join".
    segments.push_back(BackendHttpApi::Unescape(rest.substr(0, slash)));
    if (slash == std::string_view::npos) break;
    rest = rest.substr(slash + 1);
  }
  const std::string& tournamentId = segments[0];

  if (segments.size() == 1) {
    if (method == "GET") {
      std::vector<std::string> owners;
      // owner_ids may be repeated in the query; a multimap keeps equal keys in insertion order, so
      // the owners keep theirs. With none given the list is empty.
      for (auto [it, end] = query.equal_range("owner_ids"); it != end; ++it) owners.push_back(it->second);
      return Reply(RecordListJson(
          backend.ListTournamentRecords(token, tournamentId, owners, Limit(query, 10), First(query, "cursor"))));
    }
    if (method != "POST" && method != "PUT") Refuse(405, 12, "Method not allowed");
    // An empty body is replaced by an empty object and so skips ParseObject; the field reads below
    // then work on an object with no fields.
    const json::Json request = body.empty() ? json::Json::object()
                                            : backend::wire::ParseObject(body, "tournament/write", Side::Server);
    const Reader record(request, "tournament/write", Side::Server);
    const auto written = backend.WriteTournamentRecord(token, tournamentId, record.Int("score"),
                                                       record.Int("subscore"), record.String("metadata"));
    return Reply(backend::wire::ToJson(written));
  }
  if (segments.size() == 2 && segments[1] == "join") {
    if (method != "POST") Refuse(405, 12, "Method not allowed");
    backend.JoinTournament(token, tournamentId);
    return Reply(json::Json::object());
  }
  if (segments.size() == 3 && segments[1] == "owner") {
    if (method != "GET") Refuse(405, 12, "Method not allowed");
    return Reply(RecordListJson(backend.ListTournamentRecordsAroundOwner(token, tournamentId, Limit(query, 10),
                                                                         segments[2], First(query, "cursor"))));
  }
  // Reached by a path under the root whose shape fits no call, such as "x/leave", or "x/join/"
  // with its empty third segment. Refuse does not return, so no return statement is needed after
  // it.
  Refuse(404, 5, "Not found");
}

}  // namespace tilvane::server_host
