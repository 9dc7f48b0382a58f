/*
 * Turns JSON text into a value tree and back, and reads typed fields with a fallback value instead
 * of an exception. Parsing first scans the text for nesting depth, then hands it to nlohmann and
 * converts its exceptions into an empty result. A typed getter looks its field up through one
 * shared helper, checks the stored kind, and on a mismatch returns the caller's default and adds a
 * line to the problem list if there is one. No state is kept between calls, so the getters can run
 * in any order.
 */
#include "platform/json/JsonUtility.h"

#include <cmath>
#include <limits>

#include "platform/json/Json.h"
#include "platform/text/Strings.h"

namespace tilvane::json {
namespace {

// Byte offset of the first place where nesting goes past MaxDepth, if any; strings are skipped.
std::optional<std::size_t> TooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets behind it are not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With MaxDepth at 512, the 512th open bracket passes and the 513th returns its own offset.
      if (++depth > MaxDepth) return i;
    } else if (c == ']' || c == '}') {
      // Bracket kinds are not matched up here; malformed text is left for the parser to reject.
      --depth;
    }
  }
  return std::nullopt;
}

// Line and column (from 1) of a byte offset.
std::string Where(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string Reason(const std::exception& e) {
  std::string_view what = e.what();
  if (!what.empty() && what.front() == '[') {
    const std::size_t end = what.find("] ");
    // A message without the closing "] " is kept whole.
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

// The names carry their article because they are put straight into sentences such as "field 'x' is
// a string, not an integer".
const char* TypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary: return "binary";
    case Json::value_t::discarded: return "discarded";
  }
  return "unknown";
}

void Report(const ReadOptions& options, std::string message) {
  if (options.problems) options.problems->push_back(std::move(message));
}

// The field, or nullptr after reporting why it cannot be read.
const Json* Field(const Json& object, std::string_view key, const ReadOptions& options) {
  if (!object.is_object()) {
    Report(options, "cannot read field '" + std::string(key) + "': the value is " + TypeName(object) +
                        ", not an object");
    return nullptr;
  }
  // A field holding null is found, so the typed getters report it as the wrong type rather than as
  // missing.
  const Json* value = Find(object, key, options.ignoreCase);
  if (!value) Report(options, "field '" + std::string(key) + "' is missing");
  return value;
}

// Hands the default back so that a getter can report and return in one statement.
template <class T>
T WrongType(const ReadOptions& options, std::string_view key, const Json& value, const char* wanted, T defaultValue) {
  Report(options, "field '" + std::string(key) + "' is " + TypeName(value) + ", not " + wanted);
  return defaultValue;
}

// Tries the three ways nlohmann stores a number. A number that does not fit T falls out of its
// branch to the shared report at the end, while a value that is no number leaves through
// WrongType.
template <class T>
T ReadInteger(const Json& object, std::string_view key, T defaultValue, const ReadOptions& options) {
  const Json* value = Field(object, key, options);
  if (!value) return defaultValue;
  using Limits = std::numeric_limits<T>;
  // is_number_integer is also true for unsigned values, so these are excluded here and compared as
  // uint64 below; read as int64, a value above its maximum would turn negative.
  if (value->is_number_integer() && !value->is_number_unsigned()) {
    const auto v = value->get<std::int64_t>();
    if (v >= Limits::min() && v <= Limits::max()) return static_cast<T>(v);
  } else if (value->is_number_unsigned()) {
    const auto v = value->get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(v);
  } else if (value->is_number_float()) {
    // For int, 3.0 gives 3, 3.5 fails the trunc test, and 2147483648.0 fails the upper bound.
    const double v = value->get<double>();
    // The upper bound is exclusive: max + 1 is a power of two and exact as a double.
    if (std::trunc(v) == v && v >= static_cast<double>(Limits::min()) && v < -static_cast<double>(Limits::min()))
      return static_cast<T>(v);
  } else {
    return WrongType(options, key, *value, "an integer", defaultValue);
  }
  Report(options, "field '" + std::string(key) + "' holds " + value->dump() + ", not an integer in range");
  return defaultValue;
}

template <class T>
T ReadNumber(const Json& object, std::string_view key, T defaultValue, const ReadOptions& options) {
  const Json* value = Field(object, key, options);
  if (!value) return defaultValue;
  if (!value->is_number()) return WrongType(options, key, *value, "a number", defaultValue);
  const double v = value->get<double>();
  // Checked before the cast, since converting a double beyond the range of float is undefined;
  // 1e39 read as a float gives the default.
  if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
    Report(options, "field '" + std::string(key) + "' holds " + value->dump() + ", out of range");
    return defaultValue;
  }
  return static_cast<T>(v);
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string* error) {
  // The scan comes before parsing so that no tree is built for text that is nested too deep.
  if (const auto at = TooDeepAt(text)) {
    if (error)
      *error = "Invalid JSON: nested deeper than " + std::to_string(MaxDepth) + " levels at " + Where(text, *at);
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // The error text is written on failure only, so a successful call leaves the caller's string
    // as it was.
    if (error) *error = "Invalid JSON: " + Reason(e);
    return std::nullopt;
  }
}

bool NestsTooDeep(std::string_view text) { return TooDeepAt(text).has_value(); }

std::string Dump(const Json& value, DumpStyle style) {
  return value.dump(style == DumpStyle::Pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// The result points into the object, so it must not be used after the object is changed or
// destroyed. When folding case, the first match in stored order wins: with keys "Coins" and
// "coins", asking for "COINS" gives "Coins".
const Json* Find(const Json& object, std::string_view key, bool ignoreCase) {
  if (!object.is_object()) return nullptr;
  const auto exact = object.find(key);
  if (exact != object.end()) return &*exact;
  if (!ignoreCase) return nullptr;
  for (const auto& [name, value] : object.items())
    if (text::Strings::EqualsIgnoreCase(name, key)) return &value;
  return nullptr;
}

std::string GetString(const Json& object, std::string_view key, std::string_view defaultValue,
                      const ReadOptions& options) {
  const Json* value = Field(object, key, options);
  if (!value) return std::string(defaultValue);
  if (!value->is_string()) return WrongType(options, key, *value, "a string", std::string(defaultValue));
  return value->get<std::string>();
}

int GetInt(const Json& object, std::string_view key, int defaultValue, const ReadOptions& options) {
  return ReadInteger<int>(object, key, defaultValue, options);
}

std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t defaultValue, const ReadOptions& options) {
  return ReadInteger<std::int64_t>(object, key, defaultValue, options);
}

float GetFloat(const Json& object, std::string_view key, float defaultValue, const ReadOptions& options) {
  return ReadNumber<float>(object, key, defaultValue, options);
}

double GetDouble(const Json& object, std::string_view key, double defaultValue, const ReadOptions& options) {
  return ReadNumber<double>(object, key, defaultValue, options);
}

bool GetBool(const Json& object, std::string_view key, bool defaultValue, const ReadOptions& options) {
  const Json* value = Field(object, key, options);
  if (!value) return defaultValue;
  // There is no conversion from other kinds: 1 or "true" gives the default.
  if (!value->is_boolean()) return WrongType(options, key, *value, "a boolean", defaultValue);
  return value->get<bool>();
}

std::vector<std::string> UnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                                     bool ignoreCase) {
  std::vector<std::string> unknown;
  // A value that is not an object gives an empty list, the same as an object with no unknown keys.
  if (!object.is_object()) return unknown;
  for (const auto& item : object.items()) {
    const std::string& name = item.key();
    const bool found = std::any_of(known.begin(), known.end(), [&](std::string_view k) {
      return ignoreCase ? text::Strings::EqualsIgnoreCase(name, k) : name == k;
    });
    if (!found) unknown.push_back(name);
  }
  return unknown;
}

}  // namespace tilvane::json
