// Trimming and ASCII case-insensitive comparison.
#pragma once
#include <string>
#include <string_view>

namespace tilvane::text {

class Strings {
 public:
  // Trim Unicode white space (ASCII spaces and controls \t \n \v \f \r, NEL, no-break spaces, the
  // U+2000 family, line and paragraph separators, the ideographic space). Zero-width joiners and
  // non-joiners are not white space: Persian words need them.
  static std::string Trim(std::string_view text);
  static std::string TrimStart(std::string_view text);
  static std::string TrimEnd(std::string_view text);
  static bool IsWhiteSpace(char32_t codePoint);

  // Compare with ASCII letters folded to lower case; other bytes compare as they are.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // Negative, zero or positive, as a < b, a == b or a > b.
  static int CompareIgnoreCase(std::string_view a, std::string_view b);
  static std::string ToLowerAscii(std::string_view text);
};

}  // namespace tilvane::text
