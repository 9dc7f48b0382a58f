// The payloads of the team actions and the small replies that go with them. Written by TeamWireJson.h as one
// JSON object whose keys are the field names in the order below.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/config/TournamentSpecs.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "platform/json/JsonRecord.h"
#include "storage/ChatMessage.h"

namespace tilvane::teams {

// "create team", "edit team".
struct TeamDTO {
  std::string name;
  bool open = false;
  int minLevelToJoin = 0;
  std::string avatar;  // the badge id, decimal text
  std::string description;
  std::string lang;  // the name of the player's selected locale
};
TILVANE_JSON_FIELDS(TeamDTO, name, open, minLevelToJoin, avatar, description, lang)

struct TeamSearchDTO {
  std::string name;
};
TILVANE_JSON_FIELDS(TeamSearchDTO, name)

struct TeamMembersDTO {
  std::string teamId;
};
TILVANE_JSON_FIELDS(TeamMembersDTO, teamId)

struct GetTeamDataDTO {
  std::string teamId;
};
TILVANE_JSON_FIELDS(GetTeamDataDTO, teamId)

struct JoinableTeamsDTO {
  int level = 0;
};
TILVANE_JSON_FIELDS(JoinableTeamsDTO, level)

struct JoinTeamDTO {
  std::string teamId;
  int level = 0;
};
TILVANE_JSON_FIELDS(JoinTeamDTO, teamId, level)

struct KickUserDTO {
  std::string userId;
};
TILVANE_JSON_FIELDS(KickUserDTO, userId)

struct ReportTeamDTO {
  std::string teamId;
};
TILVANE_JSON_FIELDS(ReportTeamDTO, teamId)

struct ReportMessageDTO {
  std::string channelId;
  std::string messageId;
};
TILVANE_JSON_FIELDS(ReportMessageDTO, channelId, messageId)

// "accept join request", "deny join request".
struct JoinRequestDTO {
  std::string userId;  // the applicant
  std::string messageId;
};
TILVANE_JSON_FIELDS(JoinRequestDTO, userId, messageId)

struct JoinRequestResponseDTO {
  std::string messageId;
};
TILVANE_JSON_FIELDS(JoinRequestResponseDTO, messageId)

struct SetTopTeamsScoreDTO {
  int score = 0;
  int level = 0;
};
TILVANE_JSON_FIELDS(SetTopTeamsScoreDTO, score, level)

// "donate heart".
struct DonateLifeDTO {
  std::string messageId;
  std::string senderId;
};
TILVANE_JSON_FIELDS(DonateLifeDTO, messageId, senderId)

// "expire heart request".
struct LifeRequestExpiredDTO {
  std::string messageId;
  std::string senderId;
};
TILVANE_JSON_FIELDS(LifeRequestExpiredDTO, messageId, senderId)

struct LifeRequestExpiredResponseDTO {
  std::string messageId;
};
TILVANE_JSON_FIELDS(LifeRequestExpiredResponseDTO, messageId)

// A stored chat message as the server hands it back; its content is the chat record.
struct NakamaMessage {
  ChatMessage content;
};
TILVANE_JSON_FIELDS(NakamaMessage, content)

// Reply of "donate heart": the life request as the server updated it.
struct DonateLifeResponseDTO {
  NakamaMessage message;
};
TILVANE_JSON_FIELDS(DonateLifeResponseDTO, message)

// "edit chat": the new content of a stored message.
struct EditChatMessageDTO {
  ChatMessage content;
  std::string messageId;
  std::string channelId;
  std::string teamId;
  std::string senderId;
};
TILVANE_JSON_FIELDS(EditChatMessageDTO, content, messageId, channelId, teamId, senderId)

struct EditChatMessageResponseDTO {
  NakamaMessage message;
};
TILVANE_JSON_FIELDS(EditChatMessageResponseDTO, message)

// Reply of "request heart": nothing beyond the envelope.
struct SendLifeRequestResponseDTO {};
TILVANE_JSON_RECORD(SendLifeRequestResponseDTO) {}

// "fetch team tournament", "join team tournament".
struct FetchTeamsTournamentDataPayloadDTO {
  int size = 0;
  int number = 0;  // the event number
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
};
TILVANE_JSON_FIELDS(FetchTeamsTournamentDataPayloadDTO, size, number, startTime, endTime)

struct FetchTeamsTournamentDataResponseDTO {
  std::vector<live_events::LeaderboardUserData> topTeams;
  std::vector<live_events::LeaderboardUserData> aroundMyOwnTeams;
  std::vector<live_events::LeaderboardUserData> players;
  app::TournamentSpecs teamsTournamentSpecs;
};
TILVANE_JSON_FIELDS(FetchTeamsTournamentDataResponseDTO, topTeams, aroundMyOwnTeams, players, teamsTournamentSpecs)

struct SubmitTeamsTournamentScoreDTO {
  int score = 0;
  int number = 0;
};
TILVANE_JSON_FIELDS(SubmitTeamsTournamentScoreDTO, score, number)

// "get team chest".
struct FetchTeamChestDataPayloadDTO {
  int id = 0;  // the event number
};
TILVANE_JSON_FIELDS(FetchTeamChestDataPayloadDTO, id)

// One member's record of a team chest event on the server.
struct TeamChestUserData {
  std::string userId;
  int medals = 0;  // the member's keys in this event
  int seenMedals = 0;
  std::vector<int> chestsClaimed;  // the chestIds the member has claimed
  std::int64_t updateTime = 0;     // Unix seconds of the member's last update
};
TILVANE_JSON_FIELDS(TeamChestUserData, userId, medals, seenMedals, chestsClaimed, updateTime)

// Reply of "get team chest".
struct FetchTeamChestDataResponseDTO {
  std::vector<TeamChestUserData> users;
  int totalMedals = 0;
  std::string teamAvatar;
  std::string teamName;
  std::string teamId;
};
TILVANE_JSON_FIELDS(FetchTeamChestDataResponseDTO, users, totalMedals, teamAvatar, teamName, teamId)

// "update team chest" with a claimed box, and without one. `id` is the event number as text.
struct SubmitTeamChestScoreDTO {
  std::string id;
  int medals = 0;
  int seenMedals = 0;
  int claimedChest = 0;
};
TILVANE_JSON_FIELDS(SubmitTeamChestScoreDTO, id, medals, seenMedals, claimedChest)

struct SubmitTeamChestScoreChestLessDTO {
  std::string id;
  int medals = 0;
  int seenMedals = 0;
};
TILVANE_JSON_FIELDS(SubmitTeamChestScoreChestLessDTO, id, medals, seenMedals)

}  // namespace tilvane::teams
