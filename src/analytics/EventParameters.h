// An in-house event's parameters: an insertion-ordered map from snake_case keys to values. Builders only add
// keys; adding a key the map already holds keeps the first entry and reports false. When the map is sent,
// entries without a value are skipped and every value becomes one text in a form that does not depend on the
// device's culture: integers in decimal, floats in their shortest round-trip form with a point, date-times as
// "MM/dd/yyyy HH:mm:ss", time spans as [-][d.]hh:mm:ss[.fffffff].
#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/services/DateTime.h"

namespace tilvane::analytics {

// A length of time in ticks of 100 ns.
struct TimeSpanValue {
  std::int64_t Ticks = 0;
  bool operator==(const TimeSpanValue&) const = default;
};

class EventParameters {
 public:
  using Value = std::variant<std::monostate, std::string, std::int32_t, float, app::DateTime, TimeSpanValue,
                             std::optional<std::int32_t>>;
  using Entry = std::pair<std::string, Value>;

  // False (and the map unchanged) when the key is already there.
  bool Add(std::string key, Value value);
  bool Add(std::string key, const char* text) { return Add(std::move(key), Value(std::string(text))); }
  // An integer (also a literal 0, which would otherwise read as a null text).
  template <class T>
    requires std::same_as<T, std::int32_t>
  bool Add(std::string key, T number) {
    return Add(std::move(key), Value(number));
  }
  bool Contains(std::string_view key) const;
  // The entry's value; nullptr when the map has no such key.
  const Value* Find(std::string_view key) const;
  const std::vector<Entry>& Entries() const { return _entries; }
  std::size_t Size() const { return _entries.size(); }

  // The entries that are sent, in order, with their texts (lower-cased unless keepCase).
  std::vector<std::pair<std::string, std::string>> SentEntries(bool keepCase) const;

 private:
  std::vector<Entry> _entries;
};

// A value's text as sent, before lower-casing; nullopt for an entry without a value.
std::optional<std::string> ValueText(const EventParameters::Value& value);
std::string FloatText(float value);
std::string DateTimeText(const app::DateTime& value);
std::string TimeSpanText(TimeSpanValue value);
// ASCII lower case; other bytes unchanged.
std::string LowerAscii(std::string text);

}  // namespace tilvane::analytics
