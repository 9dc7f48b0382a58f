// The fixed identifiers of the game's server protocol: RPC ids, storage collections and keys, status codes.
#pragma once

namespace tilvane::server {

// Gathers the names and codes that client code shares with the server, as compile-time constants
// that need no instance. The compiler cannot notice a misspelt value, so each string has to equal
// the server's own exactly, including its spaces and capitals. A stored object is addressed by a
// collection together with a key, such as "bans" with "manual_banned_users". Values do not always
// resemble their constant's name, so search for both when tracing a call.
struct ServerConstants {
  static constexpr const char* ServerTimeRpcId = "servertime";
  static constexpr const char* DeleteAccountRpcId = "delete account";
  static constexpr const char* ClientStorageCollection = "Client";
  static constexpr const char* ConfigCollection = "config";
  static constexpr const char* CohortsConfigKey = "level_cohorts";
  // A different RPC from CohortSyncRpcId, although the two ids differ only by the word "force".
  static constexpr const char* CohortRequestRpcId = "assign cohort";
  static constexpr const char* CohortSyncRpcId = "force assign cohort";
  static constexpr const char* UpdateUserAccountMetadataRPCId = "changeusermetadata";
  static constexpr const char* UpdateLevelMetaData = "edit level";
  static constexpr const char* NicknameKey = "nickname";
  static constexpr const char* AvatarKey = "avatarUrl";
  // These three are HTTP status numbers kept as int, whereas ResponeStatus carries its code as a
  // string, so the two cannot be compared directly.
  static constexpr int InvalidCredentials = 401;
  static constexpr int AccountNotFoundStatusCode = 404;
  static constexpr int LinkExistsInAnotherAccount = 409;
  static constexpr const char* ClaimGiftCodeRpcId = "claim gift code";
  static constexpr const char* GetRandomAccountsRPCId = "get random accounts";
  static constexpr const char* BanUserRPCId = "ban user";
  static constexpr const char* BannedUsersStorageCollection = "bans";
  // The value is "leaderboard", not a word about bans; it is the collection that says "bans".
  static constexpr const char* BannedUsersKey = "leaderboard";
  static constexpr const char* ManualBannedUsersKey = "manual_banned_users";
  static constexpr const char* AutoBannedUsersKey = "auto_banned_users";
  static constexpr const char* UnBannedUsersKey = "unbanned_users";
  static constexpr const char* MedalRaceStorageCollection = "medalrace";
  static constexpr const char* MedalRaceWinnersUsersKey = "winners";
  // The id speaks of creating a tournament although the constant says Get, so do not assume that
  // the call only reads.
  static constexpr const char* GetTournamentIdRPCId = "createtournamentwhenhasvacancy";
  static constexpr const char* GetMedalRaceTournamentIdRPCId = "get medal race tournament";
  static constexpr const char* JoinClanTournamentRPCId = "groupjointournament";
  static constexpr const char* WriteRecordToClanTournamentRPCId = "tournamentwriterecord";
  // Six collection constants from here down share the value "team", so only the key tells their
  // objects apart.
  static constexpr const char* TeamGeneralDataCollection = "team";
  static constexpr const char* TeamGeneralDataKey = "general_data";
  static constexpr const char* TeamTopPlayersTournamentConfigStorageCollection = "team";
  static constexpr const char* TeamTopPlayersTournamentConfigKey = "top_players_tournament_config";
  static constexpr const char* TeamTopTeamsTournamentConfigStorageCollection = "team";
  static constexpr const char* TeamTopTeamsTournamentConfigKey = "top_teams_tournament_config";
  static constexpr const char* TeamTopTeamsBannedUsersStorageCollection = "team";
  // The capital T is part of the key; "reported_teams" would be another key.
  static constexpr const char* TeamTopTeamsBannedUsersKey = "reported_Teams";
  static constexpr const char* TeamsTournamentTeamsLeaderboardConfigStorageCollection = "team";
  // Same collection and key as the TeamTopTeamsTournamentConfig pair, so both names reach one
  // stored object and a write through either is seen by the other.
  static constexpr const char* TeamsTournamentTeamsLeaderboardConfigKey = "top_teams_tournament_config";
  static constexpr const char* TeamsTournamentTeamsBannedUsersStorageCollection = "team";
  // Likewise the same object as TeamTopTeamsBannedUsersKey; changing just one of the two values
  // would split them.
  static constexpr const char* TeamsTournamentTeamsBannedUsersKey = "reported_Teams";
};

}  // namespace tilvane::server
