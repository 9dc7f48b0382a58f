// Persian and Arabic text for plain, left-to-right text widgets that do no shaping of their own: every
// letter becomes the presentation form that fits its neighbours, the right-to-left parts are reversed into
// visual order, and Western digits become Arabic-Indic digits. Texts and results are UTF-8.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tilvane::app {

class Fa {
 public:
  // A letter's forms by position: 0 isolated, 1 final, 2 initial, 3 medial.
  using Forms = std::array<char32_t, 4>;
  // Whether the letter joins the letter after it, and whether it joins the letter before it.
  using Joins = std::array<bool, 2>;

  // Every line converted and joined with "\n"; a final line break is dropped.
  static std::string faConvert(std::string_view text);
  // One line without line breaks.
  static std::string faConvertLine(std::string_view line);
  static bool isFarsi(char32_t c);
  // `previous` and `next` are 0 where there is no neighbour.
  static char32_t convertChar(char32_t previous, char32_t current, char32_t next);

  // The tables, built once on first use.
  static const std::unordered_map<char32_t, Forms>& charStorage();
  static const std::unordered_map<char32_t, Joins>& boolStorage();

 private:
  static std::u32string ConvertLine(std::u32string_view line);
};

// The visual form of a logical Persian text, for widgets without shaping.
std::string LogicalToVisual(std::string_view text);

}  // namespace tilvane::app
