// The stored text of a record: the JSON object of its fields, by name, in declaration order.
//
// A record lists its stored fields in one static member, which the writer and the reader both walk:
//
//   struct AdZoneData {
//     std::int64_t lastUsedTime = 0;
//     int usedInADayCount = 0;
//     template <class Self, class Visitor>
//     static void Fields(Self& self, Visitor&& field) {
//       field("lastUsedTime", self.lastUsedTime);
//       field("usedInADayCount", self.usedInADayCount);
//     }
//   };
//
// Fields not listed (a plain map kept for the run, caches) are not stored. Field types: bool, integers,
// floats, enumerations (stored as their integer value), std::string, std::vector of any of these, other
// records (also those of other parts of the game, listed through RecordFields below), and
// StoredJsonValue for a nested value kept exactly as it was given. This header only declares the two
// text functions; a source that calls them includes "storage/RecordJson.h", which defines them (and
// keeps the JSON library out of the headers).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tilvane::storage {

// The field list of a record whose own header cannot carry one (a record of another part of the game
// that the saved models keep). Specialise, before the record is first written or read, with the same
// static Fields member a record would have.
template <class T>
struct RecordFields {};

template <class T>
std::string ToJsonText(const T& record);

// A record read from stored or received text. Fields missing from the text, or of a type that cannot be
// read, keep the record's defaults; names the record does not know are ignored. No value when the text is
// not a JSON object at all.
template <class T>
std::optional<T> FromJsonText(std::string_view text);

}  // namespace tilvane::storage
