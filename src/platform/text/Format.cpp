#include "platform/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"

namespace tilvane::text {
namespace {

// Inserts the separator every three digits of the integer part of a plain decimal text.
std::string GroupDigits(std::string_view digits, std::string_view separator) {
  std::string sign;
  if (!digits.empty() && digits.front() == '-') {
    sign = "-";
    digits.remove_prefix(1);
  }
  const std::size_t point = digits.find('.');
  const std::string_view whole = digits.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point);
  std::string out = sign;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out.append(separator);
    out.push_back(whole[i]);
  }
  out.append(fraction);
  return out;
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

template <class T>
std::string Shortest(T value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// "N", "n", "N0", "n2"...: the number of decimals, or -1 when the format is something else.
int NumberDecimals(std::string_view numberFormat) {
  if (numberFormat.empty() || (numberFormat[0] != 'N' && numberFormat[0] != 'n')) return -1;
  if (numberFormat.size() == 1) return 2;  // "N" alone means two decimals
  int decimals = 0;
  const auto result = std::from_chars(numberFormat.data() + 1, numberFormat.data() + numberFormat.size(), decimals);
  if (result.ec != std::errc() || result.ptr != numberFormat.data() + numberFormat.size() || decimals > 20) return -1;
  return decimals;
}

std::string FormatWithNumberFormat(const FormatArg& arg, std::string_view numberFormat) {
  const int decimals = NumberDecimals(numberFormat);
  if (decimals < 0) return arg.Text();
  switch (arg.GetKind()) {
    case FormatArg::Kind::Signed:
      return decimals == 0 ? FormatNumber(arg.Signed()) : FormatNumber(static_cast<double>(arg.Signed()), decimals);
    case FormatArg::Kind::Unsigned:
      return decimals == 0 ? FormatNumber(arg.Unsigned())
                           : FormatNumber(static_cast<double>(arg.Unsigned()), decimals);
    case FormatArg::Kind::Floating: return FormatNumber(arg.Floating(), decimals);
    case FormatArg::Kind::Text: break;
  }
  return arg.Text();
}

void WarnPattern(std::string_view pattern, std::string_view problem) {
  core::Log::Warning("[Format]: " + std::string(problem) + " in \"" + std::string(pattern) + "\"");
}

}  // namespace

FormatArg::FormatArg(double value) : _kind(Kind::Floating), _floating(value), _text(ToText(value)) {}
FormatArg::FormatArg(float value) : _kind(Kind::Floating), _floating(value), _text(ToText(value)) {}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '}') {
      // "}}" is an escaped brace; a lone one is kept as it is.
      out.push_back('}');
      i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    const std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      WarnPattern(pattern, "unclosed placeholder");
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view indexText = inside.substr(0, colon);
    const std::string_view numberFormat = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
    std::size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    const bool goodIndex = !indexText.empty() && parsed.ec == std::errc() &&
                           parsed.ptr == indexText.data() + indexText.size();
    if (!goodIndex || index >= args.size()) {
      WarnPattern(pattern, goodIndex ? "placeholder {" + std::string(indexText) + "} has no argument"
                                     : "bad placeholder {" + std::string(inside) + "}");
      out.append(pattern.substr(i, close - i + 1));
    } else {
      out.append(numberFormat.empty() ? args[index].Text() : FormatWithNumberFormat(args[index], numberFormat));
    }
    i = close + 1;
  }
  return out;
}

std::string FormatNumber(std::int64_t value, std::string_view separator) {
  return GroupDigits(std::to_string(value), separator);
}

std::string FormatNumber(std::uint64_t value, std::string_view separator) {
  return GroupDigits(std::to_string(value), separator);
}

std::string FormatNumber(double value, int decimals, std::string_view separator) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::clamp(decimals, 0, 20);
  char buffer[400];  // the largest double has 309 integer digits
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string_view digits(buffer);
  // A value that rounds to zero is written without a minus sign.
  if (digits.front() == '-' && digits.find_first_not_of("-0.") == std::string_view::npos) digits.remove_prefix(1);
  return GroupDigits(digits, separator);
}

std::string ToText(double value) { return Shortest(value); }
std::string ToText(float value) { return Shortest(value); }

}  // namespace tilvane::text
