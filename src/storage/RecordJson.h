// Writing and reading records as JSON (see RecordText.h for how a record lists its fields).
//
// Reading is for outside input (the device's saved data, the server's copy): it never throws. A value of
// the wrong type, a number out of the field's range, or a list element that cannot be read is skipped,
// and the field (or element) keeps its default. Include this in sources only.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/RecordText.h"
#include "storage/StoredJsonValue.h"

namespace tilvane::storage {
namespace record {

struct ProbeVisitor {
  template <class F>
  void operator()(std::string_view, F&) const {}
};

template <class T>
concept OwnFields = requires(T& value, ProbeVisitor probe) { T::Fields(value, probe); };
template <class T>
concept OutsideFields = requires(T& value, ProbeVisitor probe) { RecordFields<T>::Fields(value, probe); };
template <class T>
concept Record = OwnFields<T> || OutsideFields<T>;

template <class T, class Visitor>
void VisitFields(T& value, Visitor&& visitor) {
  if constexpr (OwnFields<std::remove_const_t<T>>) {
    std::remove_const_t<T>::Fields(value, visitor);
  } else {
    RecordFields<std::remove_const_t<T>>::Fields(value, visitor);
  }
}

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// The shortest text that reads back as the same float, as a JSON number: 0.1f is written 0.1, not
// 0.100000001490116.
inline double FloatNumber(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double number = value;
  std::from_chars(text, written.ptr, number);
  return number;
}

template <class I>
bool ReadInteger(const json::Json& j, I& out) {
  using Limits = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(Limits::max())) return false;
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<I>) {
      if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max())) return false;
    } else {
      if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return false;
    }
    out = static_cast<I>(v);
    return true;
  }
  if (j.is_number_float()) {
    // A whole number written with a fraction part (3.0) is still a whole number.
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::trunc(v) != v) return false;
    if (v < static_cast<double>(Limits::min()) || v >= static_cast<double>(Limits::max()) + 1.0) return false;
    out = static_cast<I>(v);
    return true;
  }
  return false;
}

template <class T>
json::Json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return json::Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return json::Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return json::Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return json::Json(FloatNumber(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return json::Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return json::Json(value);
  } else if constexpr (IsOptional<T>::value) {
    // An absent value is written as null, so that it reads back absent rather than empty.
    return value ? Write(*value) : json::Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    json::Json list = json::Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else if constexpr (std::is_base_of_v<StoredJsonValue, T>) {
    std::optional<json::Json> parsed = json::Parse(value.json);
    return parsed ? std::move(*parsed) : json::Json::object();
  } else if constexpr (Record<T>) {
    json::Json object = json::Json::object();
    VisitFields(value, [&object](std::string_view name, const auto& field) { object[std::string(name)] = Write(field); });
    return object;
  } else {
    static_assert(kUnsupported<T>, "this field type cannot be stored in a record");
  }
}

// False, with `out` unchanged, when the value cannot be read as T.
template <class T>
bool Read(const json::Json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(j, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(j, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type inner{};
    if (!Read(j, inner)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T list;
    list.reserve(j.size());
    for (const auto& element : j) {
      typename T::value_type item{};
      if (Read(element, item)) list.push_back(std::move(item));
    }
    out = std::move(list);
    return true;
  } else if constexpr (std::is_base_of_v<StoredJsonValue, T>) {
    if (j.is_null()) return false;
    out.json = json::Dump(j);
    return true;
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return false;
    VisitFields(out, [&j](std::string_view name, auto& field) {
      if (const json::Json* value = json::Find(j, name)) Read(*value, field);
    });
    return true;
  } else {
    static_assert(kUnsupported<T>, "this field type cannot be read from a record");
  }
}

}  // namespace record

template <class T>
std::string ToJsonText(const T& value) {
  return json::Dump(record::Write(value));
}

template <class T>
std::optional<T> FromJsonText(std::string_view text) {
  const std::optional<json::Json> parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  T value{};
  record::Read(*parsed, value);
  return value;
}

}  // namespace tilvane::storage
