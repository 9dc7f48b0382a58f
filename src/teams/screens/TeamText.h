// Text helpers of the team screens. Lengths are counted as the game's text fields count them: in UTF-16
// units, so a character outside the basic plane ("😀") counts two.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace tilvane::teams {

std::size_t Utf16Length(std::string_view text);
// The name as the create page keeps it: a space at position 0, then 1, then 2 (each tested against the
// length left) is removed, so of three leading spaces one remains.
std::string RemoveLeadingNameSpaces(std::string_view name);
// The text as a decimal integer, or `otherwise` when it is not one ("-", "", "12a").
int ParseLevel(std::string_view text, int otherwise);

}  // namespace tilvane::teams
