#include "platform/text/Strings.h"

#include "platform/text/Utf8.h"

namespace tilvane::text {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Byte offset of the first code point that is not white space.
std::size_t FirstKept(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t next = pos;
    if (!Strings::IsWhiteSpace(Utf8::Next(text, next))) break;
    pos = next;
  }
  return pos;
}

// Byte offset just past the last code point that is not white space.
std::size_t LastKeptEnd(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!Strings::IsWhiteSpace(Utf8::Next(text, pos))) end = pos;
  }
  return end;
}

}  // namespace

bool Strings::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string Strings::Trim(std::string_view text) {
  const std::size_t start = FirstKept(text);
  const std::size_t end = LastKeptEnd(text);
  return end > start ? std::string(text.substr(start, end - start)) : std::string();
}

std::string Strings::TrimStart(std::string_view text) { return std::string(text.substr(FirstKept(text))); }

std::string Strings::TrimEnd(std::string_view text) { return std::string(text.substr(0, LastKeptEnd(text))); }

bool Strings::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

int Strings::CompareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
    const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string Strings::ToLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

}  // namespace tilvane::text
