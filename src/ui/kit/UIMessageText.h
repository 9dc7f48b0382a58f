// Localizes a message content's texts from the string tables. Placeholders are positional ("{0}", "{1}"),
// filled in the order the catalogue gives; a text with fewer placeholders than arguments shows what it can
// and logs the content's key.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tilvane::app {
struct LocalizedString;
class StringDatabase;
}  // namespace tilvane::app

namespace tilvane::ui {

class UIMessageText {
 public:
  // The text in the selected language with the arguments in place; none when the entry is empty or has no
  // text in any language.
  static std::optional<std::string> Localize(const app::StringDatabase& strings, const app::LocalizedString& text,
                                             std::span<const std::string> arguments = {}, std::string_view key = {});
  // How many different placeholders ({0}, {1}, ...) the pattern names.
  static std::size_t CountPlaceholders(std::string_view pattern);
};

}  // namespace tilvane::ui
