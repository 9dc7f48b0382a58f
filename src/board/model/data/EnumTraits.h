// Ranges and names of the board's enumerations. Every board enumeration is a contiguous range of numbers;
// each one specialises EnumTraits with its smallest and largest number and its member names.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/JsonRecord.h"

namespace tilvane::board {

template <class E>
struct EnumTraits;

template <class E>
constexpr bool IsDefined(E value) {
  const auto v = static_cast<std::int32_t>(value);
  return v >= EnumTraits<E>::Min && v <= EnumTraits<E>::Max;
}

template <class E>
constexpr bool IsDefinedNumber(std::int64_t v) {
  return v >= EnumTraits<E>::Min && v <= EnumTraits<E>::Max;
}

// The member's name, or "" for a number outside the enumeration.
template <class E>
std::string_view EnumName(E value) {
  if (!IsDefined(value)) return {};
  return EnumTraits<E>::Names()[static_cast<std::int32_t>(value) - EnumTraits<E>::Min];
}

// The member's name, or its number for a value outside the enumeration.
template <class E>
std::string EnumToString(E value) {
  const std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(value)) : std::string(name);
}

template <class E>
bool TryParseEnum(std::string_view name, E& out) {
  for (std::int32_t v = EnumTraits<E>::Min; v <= EnumTraits<E>::Max; ++v) {
    if (name == EnumTraits<E>::Names()[v - EnumTraits<E>::Min]) {
      out = static_cast<E>(v);
      return true;
    }
  }
  return false;
}

}  // namespace tilvane::board

// Board enumerations are read from their numbers or their member names.
namespace tilvane::json {
template <class E>
struct EnumInfo<E, std::void_t<decltype(board::EnumTraits<E>::Min)>> {
  static constexpr bool IsValue(std::int64_t v) { return board::IsDefinedNumber<E>(v); }
  static bool FromName(std::string_view name, E& out) { return board::TryParseEnum(name, out); }
};
}  // namespace tilvane::json
