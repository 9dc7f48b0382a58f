// The ids of the team RPCs, sent exactly as written (spaces included).
#pragma once

namespace tilvane::teams {

// Each text is half of a contract with the server: a constant can be renamed freely, but changing
// its text sends a different RPC. Names and texts do not run parallel, so look an id up by its
// value: "life" in a name is "heart" in the text, and RecommendTeamsRPCID asks for "groups". These
// are plain pointers, so compare ids by content, not with ==.
struct TeamRPCIDs {
  static constexpr const char* CreateTeamRPCID = "create team";
  static constexpr const char* EditTeamRPCID = "edit team";
  static constexpr const char* TeamSearchRPCID = "search team";
  static constexpr const char* GetTeamMembersRPCID = "get team members";
  static constexpr const char* GetTeamDataRPCID = "get team";
  static constexpr const char* EditChatMessageRPCID = "edit chat";
  // Not the tournament's score: that one goes out as "submit score team tournament".
  static constexpr const char* SetTeamTopTeamsScore = "set score";
  static constexpr const char* JoinTeamRPCID = "join team";
  static constexpr const char* RecommendTeamsRPCID = "recommend groups";
  static constexpr const char* RandomTeamRPCID = "get random team";
  static constexpr const char* LeaveTeamRPCID = "leave team";
  static constexpr const char* ReportMessageRPCID = "report chat";
  static constexpr const char* ReportTeamRPCID = "report team";
  static constexpr const char* AcceptJoinRequest = "accept join request";
  static constexpr const char* DenyJoinRequest = "deny join request";
  static constexpr const char* KickUserRequest = "kick member";
  static constexpr const char* SendLifeHelpMessageRequest = "request heart";
  static constexpr const char* DonateLife = "donate heart";
  static constexpr const char* LifeRequestExpired = "expire heart request";
  static constexpr const char* JoinTeamsTournament = "join team tournament";
  static constexpr const char* FetchTeamsTournamentData = "fetch team tournament";
  static constexpr const char* SubmitTeamTournamentScore = "submit score team tournament";
  static constexpr const char* GetTeamChestData = "get team chest";
  static constexpr const char* UpdateTeamChest = "update team chest";

  // Holds each id above exactly once. Nothing ties the list to the constants at compile time, so a
  // new id has to be added here by hand, or code that walks All will not see it.
  static constexpr const char* All[] = {
      CreateTeamRPCID,     EditTeamRPCID,        TeamSearchRPCID,       GetTeamMembersRPCID,
      GetTeamDataRPCID,    EditChatMessageRPCID, SetTeamTopTeamsScore,  JoinTeamRPCID,
      RecommendTeamsRPCID, RandomTeamRPCID,      LeaveTeamRPCID,        ReportMessageRPCID,
      ReportTeamRPCID,     AcceptJoinRequest,    DenyJoinRequest,       KickUserRequest,
      SendLifeHelpMessageRequest, DonateLife,    LifeRequestExpired,    JoinTeamsTournament,
      FetchTeamsTournamentData,   SubmitTeamTournamentScore, GetTeamChestData, UpdateTeamChest,
  };
};

}  // namespace tilvane::teams
