#include "ui/kit/UIMessageText.h"

#include <set>
#include <vector>

#include "app/config/Messages.h"
#include "app/services/LogHelper.h"
#include "app/text/LocalizationEntry.h"
#include "app/text/StringDatabase.h"
#include "platform/text/Format.h"

namespace tilvane::ui {

std::optional<std::string> UIMessageText::Localize(const app::StringDatabase& strings, const app::LocalizedString& text,
                                                   std::span<const std::string> arguments, std::string_view key) {
  if (text.IsEmpty()) return std::nullopt;
  std::optional<std::string> pattern = strings.GetLocalizedString(text.table, app::TableEntryReference{text.entry, 0});
  if (!pattern) return std::nullopt;
  if (arguments.empty()) return pattern;
  if (CountPlaceholders(*pattern) < arguments.size()) {
    app::LogHelper::WriteWarning("[UIMessageManager]: the text of \"" + std::string(key) +
                                 "\" has fewer placeholders than arguments");
  }
  const std::vector<text::FormatArg> list(arguments.begin(), arguments.end());
  return text::FormatList(*pattern, list);
}

std::size_t UIMessageText::CountPlaceholders(std::string_view pattern) {
  std::set<std::string_view> indices;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '{') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {  // "{{" writes a brace
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < pattern.size() && pattern[end] >= '0' && pattern[end] <= '9') ++end;
    if (end > i + 1 && end < pattern.size() && (pattern[end] == '}' || pattern[end] == ':'))
      indices.insert(pattern.substr(i + 1, end - i - 1));
  }
  return indices.size();
}

}  // namespace tilvane::ui
