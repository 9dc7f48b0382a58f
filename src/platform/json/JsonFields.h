// Reading and writing authored records as JSON through their field lists (JsonRecord.h). For sources only:
// it brings in the full JSON library.
//
// The reader takes outside text and trusts none of it: absent or null fields keep the record's default,
// unknown keys are ignored, and a value of the wrong kind, an unknown enumeration number or a number out of
// range throws the reader's Error type, built from (source, field path, problem), where the path reads like
// "winCoinRewardCohorts[0].levelDifficultyRewards[0].difficulty".
//
// An Extension adds what one caller's records need beyond plain values: its own Check kinds, types read in
// a special way (a board cell checked against the board, a model found by name) and its own wording of
// problems. It is called through optional members, each used only when present:
//   using Check = ...;                                        (required; must have a None member)
//   void CheckNumber(Reader&, double value, Check);           (fail through the reader when not satisfied)
//   void Read(Reader&, const Json& node, T& value, Check);    (per special type T)
//   static Json Write(const T& value);                        (per special type T, for the writer)
//   static constexpr bool OmitAbsentOptionals = true;         (the writer leaves an empty optional field out
//                                                              instead of writing null)
//   template <class E> std::string UnknownEnum(std::int64_t); (the problem text of an unknown number)
#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/JsonFwd.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/TypeName.h"

namespace tilvane::engine {
TILVANE_JSON_RECORD(Vector2) {
  f("x", r.x);
  f("y", r.y);
}
}  // namespace tilvane::engine

namespace tilvane::json {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Records of the older form list their fields in `static void Fields(Self& self, Visitor&& field)`.
struct FieldProbe {
  template <class V>
  void operator()(std::string_view, V&) const {}
};
template <class T>
concept HasStaticFields = requires(T& value) { T::Fields(value, FieldProbe{}); };

// The plain extension: the Check kinds of JsonRecord.h.
struct PlainFields {
  using Check = json::Check;

  template <class Reader>
  void CheckNumber(Reader& reader, double v, Check check) {
    if (check == Check::NonNegative && v < 0) reader.Fail("negative value " + NumberText(v));
    if (check == Check::Positive && v <= 0) reader.Fail("value " + NumberText(v) + " is not above 0");
    if (check == Check::Fraction && (v < 0 || v > 1)) reader.Fail("value " + NumberText(v) + " is not from 0 to 1");
  }

  static std::string NumberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
    std::string text = std::to_string(v);
    while (text.back() == '0') text.pop_back();
    return text;
  }
};

template <class Error, class Extension = PlainFields>
class FieldReader {
 public:
  using CheckType = typename Extension::Check;

  explicit FieldReader(std::string source, Extension extension = {})
      : _source(std::move(source)), _extension(std::move(extension)) {}

  // Parses text as JSON with the game's nesting limit; a syntax error or too deep a value names the file.
  Json Parse(std::string_view text) {
    std::string error;
    auto parsed = json::Parse(text, &error);
    if (!parsed) Fail("not valid JSON (" + error + ")");
    return std::move(*parsed);
  }

  template <class T>
  void ReadRoot(const Json& node, T& value) {
    _path.clear();
    ReadValue(node, value, CheckType::None);
  }

  // One field of the object being read.
  template <class T>
  void operator()(const char* name, T& value, CheckType check = CheckType::None) {
    if (_current) ReadMember(*_current, name, value, check);
  }

  // A named member of `object`, for extensions that read a type of their own from its parts.
  template <class T>
  void ReadMember(const Json& object, const char* name, T& value, CheckType check = CheckType::None) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    const std::size_t mark = Push(name);
    ReadValue(*it, value, check);
    _path.resize(mark);
  }

  [[noreturn]] void Fail(const std::string& problem) const { throw Error(_source, _path, problem); }

  // Fails with a problem of a sub-field of the current path (used by checks after a record is read).
  [[noreturn]] void FailAt(const std::string& field, const std::string& problem) {
    const std::size_t mark = Push(field.c_str());
    const std::string path = _path;
    _path.resize(mark);
    throw Error(_source, path, problem);
  }

  const std::string& Source() const { return _source; }
  Extension& Ext() { return _extension; }

  template <class T>
  void ReadValue(const Json& node, T& value, CheckType check) {
    if constexpr (requires { _extension.Read(*this, node, value, check); }) {
      _extension.Read(*this, node, value, check);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!node.is_boolean()) Fail("expected true or false");
      value = node.template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
      ReadEnum(node, value);
    } else if constexpr (std::is_integral_v<T>) {
      const std::int64_t v = ReadInteger(node);
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        Fail("number out of range");
      CheckNumber(static_cast<double>(v), check);
      value = static_cast<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!node.is_number()) Fail("expected a number");
      const double d = node.template get<double>();
      if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        Fail("number out of range");
      CheckNumber(d, check);
      value = static_cast<T>(d);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!node.is_string()) Fail("expected a text");
      value = node.template get<std::string>();
    } else if constexpr (IsVector<T>::value) {
      if (!node.is_array()) Fail("expected a list");
      T result;
      result.reserve(node.size());
      for (std::size_t i = 0; i < node.size(); ++i) {
        const std::size_t mark = _path.size();
        _path += "[" + std::to_string(i) + "]";
        if (node[i].is_null()) Fail("empty entry");
        typename T::value_type element{};
        ReadValue(node[i], element, check);
        result.push_back(std::move(element));
        _path.resize(mark);
      }
      value = std::move(result);
    } else if constexpr (IsOptional<T>::value) {
      typename T::value_type inner{};
      ReadValue(node, inner, check);
      value = std::move(inner);
    } else if constexpr (HasStaticFields<T>) {
      if (!node.is_object()) Fail("expected an object");
      const Json* saved = _current;
      _current = &node;
      T::Fields(value, [this](std::string_view name, auto& field) { (*this)(std::string(name).c_str(), field); });
      _current = saved;
    } else {
      if (!node.is_object()) Fail("expected an object");
      const Json* saved = _current;
      _current = &node;
      VisitFields(*this, value);
      _current = saved;
    }
  }

 private:
  std::size_t Push(const char* name) {
    const std::size_t mark = _path.size();
    if (!_path.empty()) _path += '.';
    _path += name;
    return mark;
  }

  void CheckNumber(double v, CheckType check) {
    if (check == CheckType::None) return;
    if constexpr (requires { _extension.CheckNumber(*this, v, check); }) _extension.CheckNumber(*this, v, check);
  }

  template <class E>
  void ReadEnum(const Json& node, E& value) {
    if (node.is_string()) {
      const std::string name = node.template get<std::string>();
      if constexpr (requires { EnumInfo<E>::FromName(name, value); }) {
        if (EnumInfo<E>::FromName(name, value)) return;
      }
      Fail("unknown value \"" + name + "\"");
    }
    const std::int64_t v = ReadInteger(node);
    if (!EnumInfo<E>::IsValue(v)) {
      if constexpr (requires { _extension.template UnknownEnum<E>(v); })
        Fail(_extension.template UnknownEnum<E>(v));
      else
        Fail(std::to_string(v) + " is not " + Article(TypeName<E>()) + std::string(TypeName<E>()));
    }
    value = static_cast<E>(v);
  }

  static const char* Article(std::string_view name) {
    return !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos ? "an " : "a ";
  }

  std::int64_t ReadInteger(const Json& node) {
    if (node.is_number_unsigned()) {
      const auto u = node.template get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("number out of range");
      return static_cast<std::int64_t>(u);
    }
    if (node.is_number_integer()) return node.template get<std::int64_t>();
    if (node.is_number_float()) Fail("expected a whole number");
    Fail("expected a number");
  }

  std::string _source;
  Extension _extension;
  const Json* _current = nullptr;
  std::string _path;
};

template <class Extension = PlainFields>
class FieldWriter {
 public:
  using CheckType = typename Extension::Check;

  template <class T>
  Json WriteRoot(const T& value) {
    return Write(value);
  }

  template <class T>
  void operator()(const char* name, const T& value, CheckType = CheckType::None) {
    if constexpr (IsOptional<T>::value && OmitsAbsent()) {
      if (!value) return;
    }
    (*_current)[name] = Write(value);
  }

  template <class T>
  Json Write(const T& value) {
    if constexpr (requires { Extension::Write(value); }) {
      return Extension::Write(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(value);
    } else if constexpr (IsVector<T>::value) {
      Json j = Json::array();
      for (const auto& element : value) j.push_back(Write(element));
      return j;
    } else if constexpr (IsOptional<T>::value) {
      return value ? Write(*value) : Json();
    } else if constexpr (HasStaticFields<T>) {
      Json j = Json::object();
      T::Fields(value, [&j, this](std::string_view name, const auto& field) { j[std::string(name)] = Write(field); });
      return j;
    } else {
      Json j = Json::object();
      Json* saved = _current;
      _current = &j;
      VisitFields(*this, value);
      _current = saved;
      return j;
    }
  }

 private:
  static constexpr bool OmitsAbsent() {
    if constexpr (requires { Extension::OmitAbsentOptionals; }) return Extension::OmitAbsentOptionals;
    return false;
  }

  Json* _current = nullptr;
};

}  // namespace tilvane::json
