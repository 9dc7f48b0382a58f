/*
 * Picks a text for a locale by scanning the entries in order, falling back on the first entry and
 * then on the caller's default.
 */
#include "app/config/CustomLocalizedString.h"

namespace tilvane::app {

std::string CustomLocalizedString::GetLocalizedString(std::string_view defaultValue,
                                                      std::string_view selectedLocaleCode) const {
  std::string_view fallback = entries.empty() ? defaultValue : std::string_view(entries.front().text);
  for (const Entry& entry : entries) {
    // Codes must match exactly. Of two entries in one language the earlier wins, even if its text
    // is empty.
    if (CustomLocalizedStringLanguageExtension::ToLocaleCode(entry.language) == selectedLocaleCode) return entry.text;
  }
  return std::string(fallback);
}

std::string CustomLocalizedString::GetLocalizedString(const CustomLocalizedString* value, std::string_view defaultValue,
                                                      std::string_view selectedLocaleCode) {
  return value == nullptr ? std::string(defaultValue) : value->GetLocalizedString(defaultValue, selectedLocaleCode);
}

}  // namespace tilvane::app
