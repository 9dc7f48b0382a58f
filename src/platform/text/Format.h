// Positional message formatting ("{0} and {1}") and numbers with thousands separators.
//
// Patterns come from string tables and downloaded content, so a faulty pattern never throws: a
// placeholder without an argument or with a bad index stays in the text as written and a warning is
// logged. "{{" and "}}" write single braces. "{0:N0}" (or "n", with any number of decimals) writes a
// numeric argument with thousands separators; other format patterns write the plain text.
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tilvane::text {

// One argument of Format, turned into text on the way in. Numbers keep their value for "{0:N0}".
class FormatArg {
 public:
  enum class Kind { Text, Signed, Unsigned, Floating };

  FormatArg(std::string_view text) : _text(text) {}
  FormatArg(const char* text) : _text(text ? text : "") {}
  FormatArg(const std::string& text) : _text(text) {}
  FormatArg(char c) : _text(1, c) {}
  FormatArg(bool value) : _text(value ? "True" : "False") {}
  template <std::signed_integral T>
  FormatArg(T value) : _kind(Kind::Signed), _signed(value), _text(std::to_string(value)) {}
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T value) : _kind(Kind::Unsigned), _unsigned(value), _text(std::to_string(value)) {}
  FormatArg(double value);
  FormatArg(float value);
  // Game types that describe themselves (coordinates, ids) format through their ToString().
  template <class T>
    requires requires(const T& t) {
      { t.ToString() } -> std::convertible_to<std::string>;
    }
  FormatArg(const T& value) : _text(value.ToString()) {}

  Kind GetKind() const { return _kind; }
  const std::string& Text() const { return _text; }
  std::int64_t Signed() const { return _signed; }
  std::uint64_t Unsigned() const { return _unsigned; }
  double Floating() const { return _floating; }

 private:
  Kind _kind = Kind::Text;
  std::int64_t _signed = 0;
  std::uint64_t _unsigned = 0;
  double _floating = 0;
  std::string _text;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

// 1234567 -> "1,234,567"; -1234 -> "-1,234".
std::string FormatNumber(std::int64_t value, std::string_view separator = ",");
std::string FormatNumber(std::uint64_t value, std::string_view separator = ",");
// With a fixed number of decimals (0 to 20), rounded to nearest: 1234.5 with 2 -> "1,234.50".
std::string FormatNumber(double value, int decimals, std::string_view separator = ",");

// Shortest text that reads back as the same value: 0.1f -> "0.1", 3.0 -> "3".
std::string ToText(double value);
std::string ToText(float value);

}  // namespace tilvane::text
