// The pages of the team panel. `None` asks for the configured default page and is never itself a page;
// `Inbox` has no page in the panel.
#pragma once
#include <cstdint>

#include "platform/json/JsonRecord.h"

namespace tilvane::teams {

enum class TeamTab : std::int32_t { None = 0, Create = 1, Join = 2, Chat = 3, MyTeam = 4, Rating = 5, Inbox = 6, Friends = 7 };

}  // namespace tilvane::teams

TILVANE_JSON_ENUM_RANGE(tilvane::teams::TeamTab, 0, 7)
