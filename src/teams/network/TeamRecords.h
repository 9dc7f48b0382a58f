// The records of a team as the game server describes it: a team (a backend group) with its game data, its
// members and their game data, and the replies that carry them.
//
// Read from replies by TeamWireJson.h: keys match field names in any letter case, unknown keys are ignored,
// a missing field keeps its default. A field whose absence means something of its own (a team without
// `metaData`, lists the server may leave out) is an optional, so an absent list stays apart from an empty one.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::teams {

struct UserMetaData {
  bool online = false;
  int level = 0;  // as last sent with "edit level"
};
TILVANE_JSON_FIELDS(UserMetaData, online, level)

struct User {
  UserMetaData metadata;
  std::string username;  // the backend user name: how the game recognises the player
  std::string userId;
  std::string displayName;  // the nickname
  std::string avatarUrl;
};
TILVANE_JSON_FIELDS(User, metadata, username, userId, displayName, avatarUrl)

// A moment of a join request; on the wire, RFC 3339 text in UTC ("2027-01-01T10:20:30Z").
struct WireTime {
  std::int64_t unixSeconds = 0;
  bool operator==(const WireTime&) const = default;
};

struct TeamJoinRequest {
  User user;
  WireTime requestTime;
};
TILVANE_JSON_FIELDS(TeamJoinRequest, user, requestTime)

struct TeamMetaData {
  int minLevelToJoin = 0;
  std::vector<TeamJoinRequest> joinRequests;
  std::optional<std::vector<std::string>> reportedList;  // user names of the players who reported the team
  bool isReported = false;
  std::optional<std::vector<int>> weeklyHearts;  // lives the team donated; summed as its weekly helps
  std::optional<std::string> score;              // decimal text
  std::int64_t lastScoreSubmitted = 0;           // seconds since 1970 (UTC) of the team's last tournament score
};
TILVANE_JSON_FIELDS(TeamMetaData, minLevelToJoin, joinRequests, reportedList, isReported, weeklyHearts, score,
                    lastScoreSubmitted)

struct Team {
  std::optional<TeamMetaData> metaData;
  std::string edgeCount;  // the number of members, decimal text
  std::string avatarUrl;  // the badge id, decimal text
  std::string id;
  std::string name;
  std::string description;
  bool open = false;  // anyone may join at once; otherwise joining sends a request
  std::string langTag;
  std::string createTime;
  std::string updateTime;
  std::string creatorId;
  std::string maxCount;  // the member limit, decimal text
  std::optional<User> leader;
  bool hasRequested = false;  // the asking player has a pending join request to this team
};
TILVANE_JSON_FIELDS(Team, metaData, edgeCount, avatarUrl, id, name, description, open, langTag, createTime, updateTime,
                    creatorId, maxCount, leader, hasRequested)

struct TeamMember {
  User user;
};
TILVANE_JSON_FIELDS(TeamMember, user)

// Reply of "get team", "join team" and "create team".
struct TeamDataResponse {
  Team team;
};
TILVANE_JSON_FIELDS(TeamDataResponse, team)

struct TeamMembersResponseDTO {
  std::optional<std::vector<TeamMember>> members;
};
TILVANE_JSON_FIELDS(TeamMembersResponseDTO, members)

struct RecommendTeamsReponseDTO {
  std::vector<Team> groups;
};
TILVANE_JSON_FIELDS(RecommendTeamsReponseDTO, groups)

struct TeamSearchResponeDTO {
  std::optional<std::vector<Team>> Teams;
};
TILVANE_JSON_FIELDS(TeamSearchResponeDTO, Teams)

struct GetRandomTeamDTO {
  teams::Team Team;
};
TILVANE_JSON_RECORD(GetRandomTeamDTO) { f("Team", r.Team); }

}  // namespace tilvane::teams
