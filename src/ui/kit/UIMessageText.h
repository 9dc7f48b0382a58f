// Localizes a message content's texts from the string tables, and writes them into a popup's texts.
// Placeholders are positional ("{0}", "{1}"), filled in the order the catalogue gives; a text with fewer
// placeholders than arguments shows what it can and logs the content's key.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tilvane::app {
class CoroutineHandler;
struct LocalizationEntry;
class StringDatabase;
struct UIMessageContent;
}  // namespace tilvane::app
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class UIMessageText {
 public:
  // The text in the selected language with the arguments in place; none when the entry is empty or has no
  // text in any language.
  // The string table of the messages' texts and labels.
  static constexpr std::string_view Table = "Messages";
  // Entries of message texts are "message." and the content's key.
  static constexpr std::string_view EntryPrefix = "message.";

  static std::optional<std::string> Localize(const app::StringDatabase& strings, const app::LocalizationEntry& text,
                                             std::span<const std::string> arguments = {}, std::string_view key = {});
  // The content's key, read from its text's entry ("message.groupJoined" is "groupJoined").
  static std::string_view KeyOf(const app::UIMessageContent& content);
  // Sets the text through the right-to-left-aware setter (after its short delay). The setter's routine
  // holds the text by its alive handle: a popup destroyed meanwhile is skipped.
  static void SetRTLMPText(app::CoroutineHandler& handler, gui::Text& text, std::string value);
  // How many different placeholders ({0}, {1}, ...) the pattern names.
  static std::size_t CountPlaceholders(std::string_view pattern);
};

}  // namespace tilvane::ui
