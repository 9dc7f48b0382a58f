// Texts and addresses shared by the mission leagues' screens: designer strings (string-table entries of the
// "LiveEvents" table, else their plain text), the pre-activation countdown and the video address check.
#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "app/config/LocalizationEntry.h"

namespace tilvane::app {
class StringDatabase;
}

namespace tilvane::live_events {

// The entry's text in the selected language, else its default value.
std::string MissionLeagueText(const app::StringDatabase* strings, const app::LocalizationEntry& entry);
// Whole days as a number from one day on ("2"), else the time of day as "05:07:09".
std::string PreActivationRemainingText(std::chrono::seconds remaining);
// The server's video address may be opened only as an absolute http or https address with a host and
// without spaces or control characters; anything else (an app link, a file, a relative path) is refused.
bool IsOpenableVideoUrl(std::string_view url);

}  // namespace tilvane::live_events
