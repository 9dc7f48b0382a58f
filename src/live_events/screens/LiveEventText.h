// The texts the live events' screens show: a popup's text is the string-table entry its localized key names
// (the "LiveEvents" table, in the selected language, else the fallback language), and its plain text when
// the key is empty or names no entry. The screens' own labels are entries of the same table.
#pragma once
#include <string>

#include "app/config/LocalizationEntry.h"
#include "app/text/StringDatabase.h"

namespace tilvane::live_events {

inline constexpr const char* LiveEventsTable = "LiveEvents";

inline std::string LiveEventText(const app::StringDatabase* strings, const std::string& key, const std::string& plain) {
  if (key.empty() || !strings) return plain;
  if (auto text = strings->GetLocalizedString(LiveEventsTable, app::TableEntryReference{key, 0})) return *text;
  return plain;
}

}  // namespace tilvane::live_events
