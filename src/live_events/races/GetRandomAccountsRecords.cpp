/*
 * Writes the accounts request as JSON and reads back its reply and failure code, answering text of
 * the wrong shape with an empty optional or GeneralError.
 */
#include "live_events/races/GetRandomAccountsRecords.h"

#include <charconv>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::live_events {

std::string ToWireText(const GetRandomAccountsPayloadDTO& payload) {
  return json::Dump(json::Json{{"num", payload.num}});
}

std::optional<GetRandomAccountsResponseDTO> ParseGetRandomAccountsResponse(std::string_view payload) {
  const auto root = json::Parse(payload);
  if (!root || !root->is_object()) return std::nullopt;
  const json::Json* users = json::Find(*root, "users");
  if (users == nullptr || !users->is_array()) return std::nullopt;
  GetRandomAccountsResponseDTO reply;
  // An empty list still gives a reply, one without users, so the caller has to compare the count
  // with what it asked for.
  for (const json::Json& entry : *users) {
    if (!entry.is_object()) continue;
    reply.users.push_back({json::GetString(entry, "avatarUrl"), json::GetString(entry, "displayName")});
  }
  return reply;
}

GetRandomAccountsErrorResponse ParseGetRandomAccountsError(std::string_view code) {
  int value = -1;
  const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
  // The whole text must be the number: "0x" stops at the x and is GeneralError, not None.
  if (error != std::errc{} || end != code.data() + code.size()) return GetRandomAccountsErrorResponse::GeneralError;
  if (value == 0) return GetRandomAccountsErrorResponse::None;
  return GetRandomAccountsErrorResponse::GeneralError;
}

}  // namespace tilvane::live_events
