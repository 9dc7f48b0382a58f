// Which lines of the medal race's leaderboard the main popup shows, and where. The stored top list T and the
// list around the player A (as last fetched) are arranged so:
//   - unless the contest is over, the player's own line shows the tickets won since the fetch as well;
//   - near test: without an own line at all the around area is hidden. With the own line only in A, the line
//     of T with the fewest tickets (the first such) gives way to it when it has fewer tickets than the
//     player. Otherwise the player is near the top when 0 < own place <= topCount + aroundCount;
//   - near: A's lines whose place and user id are both new to T join T (the own line not twice) and the
//     around area is hidden; not near: A, sorted by tickets, is renumbered from its first line's place and
//     shown in the around area;
//   - T is sorted by tickets and renumbered 1, 2, 3...; with the player among its first topCount lines it is
//     cut to them.
// Lines without a place keep none and sort last. Shown(line) says whether a line is drawn at all.
#pragma once
#include <string>
#include <vector>

#include "live_events/framework/LeaderboardUserData.h"

namespace tilvane::live_events {

struct MedalRaceLeaderboardLines {
  std::vector<LeaderboardUserData> top;
  std::vector<LeaderboardUserData> around;
  bool aroundShown = false;
  // The player's line took the place of the weakest top line.
  bool isOwnUserAddedToTopPlayers = false;

  static MedalRaceLeaderboardLines Arrange(std::vector<LeaderboardUserData> top, std::vector<LeaderboardUserData> around,
                                           int topCount, int aroundCount, bool postActive, int selfTickets);
  // A line with a place and at least one ticket, or the player's own line with a place.
  static bool Shown(const LeaderboardUserData& line);
};

}  // namespace tilvane::live_events
