/*
 * Measures, trims and parses the text of the team screens; each function stands alone and keeps no
 * state.
 */
#include "teams/screens/TeamText.h"

#include <charconv>

#include "platform/text/Utf8.h"

namespace tilvane::teams {

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Decoding first makes each step a whole character, so bytes are not counted.
  for (const char32_t c : text::Utf8::Decode(text)) units += c > 0xFFFF ? 2 : 1;
  return units;
}

std::string RemoveLeadingNameSpaces(std::string_view name) {
  std::u32string chars = text::Utf8::Decode(name);
  for (std::size_t position = 0; position < 3 && position < chars.size(); ++position)
    if (chars[position] == U' ') chars.erase(position, 1);
  return text::Utf8::Encode(chars);
}

int ParseLevel(std::string_view text, int otherwise) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Leading spaces, a plus sign and values too large for int also give `otherwise`.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return otherwise;
  return value;
}

}  // namespace tilvane::teams
