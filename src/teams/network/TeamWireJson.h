// The team records as JSON text on the wire.
//
// Writing: one JSON object whose keys are the record's field names in declared order; numbers and booleans
// as JSON numbers and booleans, nested records as objects, lists as arrays, an absent optional left out,
// times as RFC 3339 text in UTC.
//
// Reading (replies, outside input): keys match field names in any letter case (an exact match preferred),
// unknown keys are ignored, a missing or null field keeps its default. A value of the wrong kind, a number out
// of range, text that is not a JSON object or longer than MaxReplyBytes gives no record and names the field in
// `problem`: a caller never works on half a record. One exception: a join request whose requestTime is not
// RFC 3339 is left out of its list (and logged), the rest of the record is kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "teams/network/TeamPayloads.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::teams {

inline constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;

template <class T>
std::string ToWireText(const T& record);

template <class T>
std::optional<T> FromWireText(std::string_view text, std::string* problem = nullptr);

// The reply record of an RPC's reply, read from the same text as its envelope; none, with one log line naming
// the RPC and the field, when it cannot be read. A request then takes its failure path: a screen never works
// on half a record.
void LogReplyProblem(std::string_view rpcId, std::string_view problem);
template <class T>
std::optional<T> ReadReply(std::string_view rpcId, std::string_view payload) {
  std::string problem;
  auto record = FromWireText<T>(payload, &problem);
  if (!record) LogReplyProblem(rpcId, problem);
  return record;
}

// "2027-01-01T10:20:30Z" for the given seconds since 1970 (UTC).
std::string FormatRfc3339(std::int64_t unixSeconds);
// Seconds since 1970 of an RFC 3339 date and time ("Z" or a "+hh:mm"/"-hh:mm" offset, optional fraction,
// which is dropped), or nothing.
std::optional<std::int64_t> ParseRfc3339(std::string_view text);

}  // namespace tilvane::teams
