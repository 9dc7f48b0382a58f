// The team chest's functions of the game server. An event is known by its number; each team keeps, per
// event, its members' keys and its total, capped at the chest's maxKeysNeeded. The chest's shape (maxKeysNeeded
// and each box's chestId and threshold) is the seeded public object "team"/"team_chest_config".
//
// Every function acts for the session's user and takes the team from the user's membership, never from the
// payload. Replies carry the envelope {"success","code"}:
//   "get team chest" {id (a number)}: {"users": [{userId, medals, seenMedals, chestsClaimed, updateTime}],
//     "totalMedals", "teamAvatar", "teamName", "teamId"}: the records of the caller's team's members who have
//     one. "1" a payload that is not the record or a caller in no team.
//   "update team chest" {id (text), medals, seenMedals[, claimedChest]}: {} `medals` added to the caller and
//     to the team, as many as the team still needs; a claim needs the caller's keys above 0, the team at the
//     box's threshold and no earlier claim of that box by the caller. "1" a payload that is not the record,
//     negative keys or a caller in no team, "2" an unknown box, "3" a claim that is not due. A refused call
//     changes nothing.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamChestServerFunctions {
 public:
  static constexpr const char* GetTeamChest = "get team chest";
  static constexpr const char* UpdateTeamChest = "update team chest";
  static constexpr const char* Collection = "team_chest";
  static constexpr const char* ConfigCollection = "team";
  static constexpr const char* ConfigKey = "team_chest_config";
  // Used when no configuration was seeded.
  static constexpr int DefaultMaxKeysNeeded = 300;

  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
