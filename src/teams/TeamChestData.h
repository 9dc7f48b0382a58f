// Application-wide object of the teams.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::teams {

class TeamChestData {
 public:
  // Whether the event's state of this player was saved; until the event arrives, what a test or tool sets.
  bool HasSavedData = false;
};

}  // namespace tilvane::teams
