// The remaining time of an event as its timers show it: "2d 05h" from a day on, else "hh:mm:ss"; nothing
// left shows "00:00:00".
#pragma once
#include <chrono>
#include <cstdio>
#include <string>

namespace tilvane::live_events {

inline std::string LiveEventTimerText(std::chrono::seconds remaining) {
  long long total = remaining.count() < 0 ? 0 : static_cast<long long>(remaining.count());
  char text[32];
  const long long days = total / 86400;
  if (days >= 1) {
    std::snprintf(text, sizeof text, "%lldd %02lldh", days, (total % 86400) / 3600);
  } else {
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, (total % 3600) / 60, total % 60);
  }
  return text;
}

}  // namespace tilvane::live_events
