// The team functions of the game server. A team is a group the server owns: its name, description, open
// flag, badge id (the avatar URL), language tag, member limit and creator, with the game's data in the group's
// metadata; its leader has the standing 0, members 2 and players asking to join 3. Players change teams only
// through these functions (the backend refuses the public group calls that would change one), and every
// function acts for the session's user, never for a user id named in the payload.
//
// "get team" {teamId}: {"success":true,"team":<the team record, with its leader and whether the caller has
// asked to join>}; "get team members" {teamId}: {"success":true,"members":[{"user":...}]} for the leader and
// the members, each with `metadata.online` (an open socket) and `metadata.level` (the level the player last
// reported, kept in the account's metadata). A team that is not there answers code "4"; a payload that is not
// a JSON object with a text `teamId` answers code "1".
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamServerFunctions {
 public:
  static constexpr const char* GetTeam = "get team";
  static constexpr const char* GetTeamMembers = "get team members";
  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
