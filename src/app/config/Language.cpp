/*
 * Turns a Language into its locale code by using the enum number as a table index: Persian is 3
 * and gives "fa". The table must keep the order of the enum.
 */
#include "app/config/Language.h"

#include <array>

namespace tilvane::app {

std::string_view CustomLocalizedStringLanguageExtension::ToLocaleCode(Language language) {
  static constexpr std::array<std::string_view, 15> kCodes = {"none", "en", "ru", "fa", "es", "de", "nl", "it",
                                                              "zh",   "ja", "ko", "fr", "pt", "ar", "tr"};
  const auto index = static_cast<std::int32_t>(language);
  // Tested while still signed, because a negative number cast to size_t would become a huge index.
  if (index < 0 || index >= static_cast<std::int32_t>(kCodes.size())) return kCodes[0];
  return kCodes[static_cast<std::size_t>(index)];
}

}  // namespace tilvane::app
