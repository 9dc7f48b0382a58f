// Parsing, writing and defensive reading of the game's JSON.
//
// Everything here takes outside input (saved data, level files, server replies): nothing throws on bad
// text or on a field that is missing or of the wrong type. Unknown keys are always ignored by the readers.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"

namespace tilvane::json {

// Text nested deeper than this is refused: it is never real game data, and deep trees overflow the stack.
inline constexpr int MaxDepth = 512;

// The value, or std::nullopt with `error` (when given) naming the line, column and what was found there.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

// Whether the text nests deeper than MaxDepth, for code that parses into another JSON type.
bool NestsTooDeep(std::string_view text);

enum class DumpStyle { Compact, Pretty };
// Pretty text indents by two spaces. Strings with broken UTF-8 are written with U+FFFD in its place.
std::string Dump(const Json& value, DumpStyle style = DumpStyle::Compact);

struct ReadOptions {
  // Match the key with ASCII letters folded; an exact match is still preferred.
  bool ignoreCase = false;
  // When given, every field that was missing or of the wrong type is described here, one line each.
  std::vector<std::string>* problems = nullptr;
};

// The field's value, or nullptr when `object` is not an object or has no such key.
const Json* Find(const Json& object, std::string_view key, bool ignoreCase = false);

// Typed reads that give `defaultValue` for a missing field or one of the wrong type. Integers accept
// whole numbers written with a fraction part (3.0) that fit the type; floats accept any number.
std::string GetString(const Json& object, std::string_view key, std::string_view defaultValue = {},
                      const ReadOptions& options = {});
int GetInt(const Json& object, std::string_view key, int defaultValue = 0, const ReadOptions& options = {});
std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t defaultValue = 0,
                      const ReadOptions& options = {});
float GetFloat(const Json& object, std::string_view key, float defaultValue = 0, const ReadOptions& options = {});
double GetDouble(const Json& object, std::string_view key, double defaultValue = 0, const ReadOptions& options = {});
bool GetBool(const Json& object, std::string_view key, bool defaultValue = false, const ReadOptions& options = {});

// Keys of `object` that are not in `known`, in their order: for loaders that warn about typos while
// still ignoring them.
std::vector<std::string> UnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                                     bool ignoreCase = false);

}  // namespace tilvane::json
