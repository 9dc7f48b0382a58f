// UTF-8 helpers for Persian, Arabic and player-written text.
//
// Text that comes from outside (player names, chat, server replies) may hold broken UTF-8. Every helper
// here reads it without failing: an invalid sequence (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, a value above U+10FFFF) stands for one U+FFFD REPLACEMENT CHARACTER per maximal
// invalid run, as the Unicode standard recommends, so Length, Substring and Decode agree with each other.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tilvane::text {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

class Utf8 {
 public:
  // Reads the code point at `pos` and moves `pos` past it. An invalid sequence gives U+FFFD and moves past
  // the bytes that belong to it (at least one). Requires pos < text.size().
  static char32_t Next(std::string_view text, std::size_t& pos);

  static std::u32string Decode(std::string_view text);
  // Surrogates and values above U+10FFFF are written as U+FFFD.
  static std::string Encode(std::u32string_view codePoints);
  static void Append(std::string& out, char32_t codePoint);

  static bool IsValid(std::string_view text);
  // The text with every invalid sequence replaced by U+FFFD; valid text is returned unchanged.
  static std::string MakeValid(std::string_view text);

  // Number of code points.
  static std::size_t Length(std::string_view text);
  // Up to `count` code points from code point `start`. A start past the end gives an empty text and a
  // count past the end stops at the end: player text of any length is safe to cut.
  static std::string Substring(std::string_view text, std::size_t start,
                               std::size_t count = std::string_view::npos);
};

}  // namespace tilvane::text
