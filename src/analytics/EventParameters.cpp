/*
 * Stores the parameters of one event and turns their values into text. Add puts typed values into
 * a vector, and ValueText later picks the conversion by the type a value holds. SentEntries runs
 * that conversion over the whole map and lowers the case if asked, while a caller that walks
 * Entries itself has to call ValueText and skip the empty results.
 */
#include "analytics/EventParameters.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tilvane::analytics {

bool EventParameters::Add(std::string key, Value value) {
  // This check keeps keys unique: Add("a", 1) followed by Add("a", 2) leaves 1. A default
  // therefore has to be added after the specific value, not before it.
  if (Contains(key)) return false;
  _entries.emplace_back(std::move(key), std::move(value));
  return true;
}

bool EventParameters::Contains(std::string_view key) const { return Find(key) != nullptr; }

// The result points into _entries, so a later Add that makes the vector grow leaves it dangling.
const EventParameters::Value* EventParameters::Find(std::string_view key) const {
  for (const Entry& entry : _entries)
    if (entry.first == key) return &entry.second;
  return nullptr;
}

std::vector<std::pair<std::string, std::string>> EventParameters::SentEntries(bool keepCase) const {
  std::vector<std::pair<std::string, std::string>> sent;
  sent.reserve(_entries.size());
  for (const Entry& entry : _entries) {
    std::optional<std::string> text = ValueText(entry.second);
    if (!text) continue;
    // Only the value is lowered; the key goes out as it was added.
    sent.emplace_back(entry.first, keepCase ? std::move(*text) : LowerAscii(std::move(*text)));
  }
  return sent;
}

std::string FloatText(float value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // A failed conversion still yields a number, so the entry is sent rather than dropped.
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string DateTimeText(const app::DateTime& value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", value.Month(), value.Day(), value.Year(),
                value.Hour(), value.Minute(), value.Second());
  return buffer;
}

std::string TimeSpanText(TimeSpanValue value) {
  constexpr std::int64_t perSecond = 10'000'000;
  constexpr std::int64_t perDay = perSecond * 86'400;
  std::string text;
  // The magnitude as unsigned, so that the smallest span has one too.
  std::uint64_t ticks = static_cast<std::uint64_t>(value.Ticks);
  if (value.Ticks < 0) {
    text += '-';
    // Two's complement negation on the unsigned value. Negating the smallest int64 as a signed
    // number would overflow; here it gives 2^63.
    ticks = ~ticks + 1;
  }
  const std::uint64_t days = ticks / perDay;
  const std::uint64_t rest = ticks % perDay;
  // No modulo is needed, since rest is less than a day and hours stay within 0 to 23.
  const unsigned hours = static_cast<unsigned>(rest / (perSecond * 3600));
  const unsigned minutes = static_cast<unsigned>(rest / (perSecond * 60) % 60);
  const unsigned seconds = static_cast<unsigned>(rest / perSecond % 60);
  const unsigned fraction = static_cast<unsigned>(rest % perSecond);
  char buffer[64];
  if (days != 0) text += std::to_string(days) + ".";
  std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
  text += buffer;
  // The fraction is padded to seven digits, one per tick position: -15,000,000 ticks become
  // "-00:00:01.5000000", and 10,000,000 ticks just "00:00:01".
  if (fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
    text += buffer;
  }
  return text;
}

std::string LowerAscii(std::string text) {
  // Comparing against the letter range avoids the locale, so the bytes of multi-byte UTF-8
  // characters survive.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

// Two states count as having no value: monostate and an optional integer that is unset. An empty
// string is still a text and is sent. A type added to Value needs an overload here too.
std::optional<std::string> ValueText(const EventParameters::Value& value) {
  struct Visitor {
    std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
    std::optional<std::string> operator()(const std::string& v) const { return v; }
    std::optional<std::string> operator()(std::int32_t v) const { return std::to_string(v); }
    std::optional<std::string> operator()(float v) const { return FloatText(v); }
    std::optional<std::string> operator()(const app::DateTime& v) const { return DateTimeText(v); }
    std::optional<std::string> operator()(TimeSpanValue v) const { return TimeSpanText(v); }
    std::optional<std::string> operator()(const std::optional<std::int32_t>& v) const {
      if (!v) return std::nullopt;
      return std::to_string(*v);
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace tilvane::analytics
