// The tabs of the team panel that a caller may open it on.
#pragma once

namespace tilvane::teams {

enum class TeamTab { None = 0, Chat = 3 };

}  // namespace tilvane::teams
