/*
 * Three independent helpers without shared state turn a localization entry, a time span and a
 * server address into something a popup can show or test before use.
 */
#include "live_events/screens/MissionLeagueScreenText.h"

#include <cctype>
#include <cstdio>

#include "app/text/StringDatabase.h"
#include "live_events/screens/LiveEventText.h"

namespace tilvane::live_events {

std::string MissionLeagueText(const app::StringDatabase* strings, const app::LocalizationEntry& entry) {
  // No database, an empty reference and a lookup without a result all end at the default value.
  if (strings && !entry.tableEntryReference.IsEmpty())
    if (auto text = strings->GetLocalizedString(LiveEventsTable, entry.tableEntryReference)) return *text;
  return entry.defaultValue;
}

std::string PreActivationRemainingText(std::chrono::seconds remaining) {
  if (remaining < std::chrono::seconds::zero()) remaining = std::chrono::seconds::zero();
  const auto days = std::chrono::duration_cast<std::chrono::days>(remaining);
  if (days.count() >= 1) return std::to_string(days.count());
  // Only spans under a day get here, so the hours stay between 0 and 23: 18429 seconds gives
  // 05:07:09.
  const long long total = remaining.count();
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
  return text;
}

bool IsOpenableVideoUrl(std::string_view url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t hostStart = 0;
  if (lower.starts_with("https://")) {
    hostStart = 8;
  } else if (lower.starts_with("http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  // Covers the whole address, path and query included, not just the host.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return false;
  const std::string_view rest = url.substr(hostStart);
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view host = rest.substr(0, hostEnd);
  // Without a path, hostEnd is npos and the host is all of the rest. An '@' is refused because the
  // real host would follow it.
  return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':';
}

}  // namespace tilvane::live_events
