/*
 * Cuts names by code points; a negative limit means no cut and is tested before the cast to
 * unsigned.
 */
#include "app/services/NameManager.h"

#include "platform/text/Utf8.h"

namespace tilvane::app {

std::string NameManager::Shorten(std::string_view name, int nameLength) {
  if (nameLength < 0 || text::Utf8::Length(name) <= static_cast<std::size_t>(nameLength)) return std::string(name);
  return text::Utf8::Substring(name, 0, static_cast<std::size_t>(nameLength));
}

}  // namespace tilvane::app
