/*
 * Finds a message's text in the string tables, fills its numbered placeholders and writes finished
 * texts into widgets through a delayed routine. Localize gives no text when the entry is empty or
 * the table has no pattern for it, and uses CountPlaceholders only to decide on a warning. KeyOf
 * goes the other way, from a content's table entry back to its key.
 */
#include "ui/kit/UIMessageText.h"

#include <set>
#include <vector>

#include "app/config/UIMessageContent.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "app/services/Utils.h"
#include "app/config/LocalizationEntry.h"
#include "app/text/StringDatabase.h"
#include "platform/engine/Object.h"
#include "platform/gui/Text.h"
#include "platform/text/Format.h"

namespace tilvane::ui {
namespace {

// A text widget that is left alone once it has gone.
struct GuardedText {
  engine::Ref<gui::Text> text;
  void SetText(const std::string& value) {
    if (gui::Text* t = text.Get()) t->SetText(value);
  }
};

// The guard lives in this routine's frame, as long as the setter's routine that uses it.
async::Task<> SetGuarded(GuardedText text, std::string value) {
  co_await app::Utils::SetRTLMPTextCoroutine(text, std::move(value), 10);
}

}  // namespace

void UIMessageText::SetRTLMPText(app::CoroutineHandler& handler, gui::Text& text, std::string value) {
  handler.FireCoroutine(SetGuarded(GuardedText{engine::Ref<gui::Text>(text)}, std::move(value)));
}

std::optional<std::string> UIMessageText::Localize(const app::StringDatabase& strings, const app::LocalizationEntry& text,
                                                   std::span<const std::string> arguments, std::string_view key) {
  if (text.tableEntryReference.IsEmpty()) return std::nullopt;
  std::optional<std::string> pattern = strings.GetLocalizedString(Table, text.tableEntryReference);
  if (!pattern) return std::nullopt;
  // Formatting is skipped here, so a "{{" in such a text stays doubled.
  if (arguments.empty()) return pattern;
  // Only a warning: the text is still formatted below. "{0} and {0}" names one placeholder, so two
  // arguments trigger it.
  if (CountPlaceholders(*pattern) < arguments.size()) {
    app::LogHelper::WriteWarning("[UIMessageManager]: the text of \"" + std::string(key) +
                                 "\" has fewer placeholders than arguments");
  }
  const std::vector<text::FormatArg> list(arguments.begin(), arguments.end());
  return text::FormatList(*pattern, list);
}

std::string_view UIMessageText::KeyOf(const app::UIMessageContent& content) {
  std::string_view entry = content.localizedMessage.tableEntryReference.key;
  // An entry without the prefix is returned whole.
  if (entry.starts_with(EntryPrefix)) entry.remove_prefix(EntryPrefix.size());
  return entry;
}

std::size_t UIMessageText::CountPlaceholders(std::string_view pattern) {
  std::set<std::string_view> indices;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {  // "{{" writes a brace
      ++i;
      continue;
    }
    // Reads the digits after the brace. "{0}" and "{0:00}" both give the index 0, while "{}",
    // "{name}" and an unclosed "{1" count for nothing.
    std::size_t end = i + 1;
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') ++end;
    if (end > i + 1 && end < pattern.size() && (pattern[end] == '}' || pattern[end] == ':'))
      indices.insert(pattern.substr(i + 1, end - i - 1));
  }
  return indices.size();
}

}  // namespace tilvane::ui
