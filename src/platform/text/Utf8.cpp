#include "platform/text/Utf8.h"

namespace tilvane::text {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Reads one code point; `valid` tells a real U+FFFD in the text from one that stands for broken bytes.
char32_t DecodeOne(std::string_view text, std::size_t& pos, bool& valid) {
  valid = true;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // Length of the sequence and the range the second byte must fall in; the ranges rule out overlong
  // forms, surrogates and values above U+10FFFF (Unicode table 3-7).
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++pos;
    valid = false;
    return ReplacementCharacter;
  }
  std::size_t i = pos + 1;
  for (std::size_t n = 1; n < length; ++n, ++i) {
    if (i >= text.size()) break;
    const unsigned char c = byte(i);
    const bool ok = n == 1 ? (c >= low && c <= high) : IsContinuation(c);
    if (!ok) break;
    value = (value << 6) | (c & 0x3F);
  }
  if (i - pos != length) {
    // The maximal valid prefix of a sequence counts as one invalid character.
    pos = i;
    valid = false;
    return ReplacementCharacter;
  }
  pos = i;
  return value;
}

}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
  bool valid = true;
  return DecodeOne(text, pos, valid);
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
  return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = ReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

bool Utf8::IsValid(std::string_view text) {
  bool valid = true;
  for (std::size_t pos = 0; pos < text.size() && valid;) DecodeOne(text, pos, valid);
  return valid;
}

std::string Utf8::MakeValid(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    bool valid = true;
    DecodeOne(text, pos, valid);
    if (valid)
      out.append(text.substr(start, pos - start));
    else
      Append(out, ReplacementCharacter);
  }
  return out;
}

std::size_t Utf8::Length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
  return n;
}

std::string Utf8::Substring(std::string_view text, std::size_t start, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < start && pos < text.size(); ++n) Next(text, pos);
  std::string out;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
    const std::size_t from = pos;
    bool valid = true;
    DecodeOne(text, pos, valid);
    // Invalid bytes are not copied as they are, so a cut never hands on a broken sequence.
    if (valid)
      out.append(text.substr(from, pos - from));
    else
      Append(out, ReplacementCharacter);
  }
  return out;
}

}  // namespace tilvane::text
