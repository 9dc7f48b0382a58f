// The failure values of the team requests. A request receives an ErrorCode (the server's code, or "0" when
// the call itself failed) and reads its Content as a decimal integer: a number that is a member of the
// request's enumeration gives that member, any other number, and any text that is not a decimal integer,
// gives the enumeration's "every other code" value. So a failed call ("0") arrives as `None` where an
// enumeration has one, and as `GeneralError` elsewhere.
#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/ResponeStatus.h"

namespace tilvane::teams {

using server::ErrorCode;

enum class CreateTeamErrorRespone { TeamNameDuplicate = 4, PlayerInTeam = 5, GeneralError = 6 };
enum class LeaveTeamErrorResponse { UserNotInAnyTeam = 4, GeneralError = 5 };
enum class JoinTeamErrorResponse {
  TargetTeamIsNotAvailable = 4,
  PlayerHasTeam = 5,
  TeamMembersCountReachedMaxCap = 6,
  AlreadyHaveATeam = 7,
  LevelNotSatisfied = 8,
  PrivateGroupRequestSent = 9,
  GeneralError = 10,
};
enum class EditTeamErrorResponse { PlayerIsNotLeader = 4, TeamNameIsDuplicate = 5, PlayerIsInNotTeam = 6, GeneralError = 7 };
enum class GetTeamMembersErrorRespone { TeamIsntAvailable = 0, GeneralError = 1 };
enum class RandomTeamErrorResponse { None = 0, NoTeamFound = 4, GeneralError = 5 };
enum class AcceptJoinRequestErrorResponse {
  None = 0,
  TeamIdNotFound = 4,
  TeamIsMaxCapacity = 6,
  GeneralError = 7,
  UserAlreadyHasTeam = 8,
};
enum class DenyJoinRequestErrorResponse { None = 0, TeamNotFound = 4, GeneralError = 5 };
enum class ReportMessageErrorResponse {
  None = 0,
  ChannelNotFound = 4,
  MessageNotFound = 5,
  MessageDeletedPreviously = 6,
  ReportedBefore = 7,
  GeneralError = 8,
};
enum class ReportTeamErrorResponse { None = 0, TeamNotFound = 1, GeneralError = 2 };
enum class FetchTeamTournamentPlayersErrorResponse { None = 0, GeneralError = 1 };
enum class SubmitTeamsTournamentErrorResponse { None = 0, GeneralError = 1 };
enum class JoinTeamsTournamentErrorResponse {
  None = 0,
  UserNotInAnyTeam = 1,
  GeneralError = 2,
  TeamDoesNotHaveEnoughMembers = 9,
};

// The members of each enumeration, and the value every other code gives.
template <class E>
struct ErrorCodeTable;

#define TILVANE_TEAM_ERROR_TABLE(E, ...)                                         \
  template <>                                                                    \
  struct ErrorCodeTable<E> {                                                     \
    static constexpr bool IsMember(std::int64_t v) {                             \
      for (const std::int64_t m : {__VA_ARGS__})                                 \
        if (m == v) return true;                                                 \
      return false;                                                              \
    }                                                                            \
    static constexpr E Otherwise = E::GeneralError;                              \
  };

TILVANE_TEAM_ERROR_TABLE(CreateTeamErrorRespone, 4, 5, 6)
TILVANE_TEAM_ERROR_TABLE(LeaveTeamErrorResponse, 4, 5)
TILVANE_TEAM_ERROR_TABLE(JoinTeamErrorResponse, 4, 5, 6, 7, 8, 9, 10)
TILVANE_TEAM_ERROR_TABLE(EditTeamErrorResponse, 4, 5, 6, 7)
TILVANE_TEAM_ERROR_TABLE(RandomTeamErrorResponse, 0, 4, 5)
TILVANE_TEAM_ERROR_TABLE(AcceptJoinRequestErrorResponse, 0, 4, 6, 7, 8)
TILVANE_TEAM_ERROR_TABLE(DenyJoinRequestErrorResponse, 0, 4, 5)
TILVANE_TEAM_ERROR_TABLE(ReportMessageErrorResponse, 0, 4, 5, 6, 7, 8)
TILVANE_TEAM_ERROR_TABLE(ReportTeamErrorResponse, 0, 1, 2)
TILVANE_TEAM_ERROR_TABLE(FetchTeamTournamentPlayersErrorResponse, 0, 1)
TILVANE_TEAM_ERROR_TABLE(SubmitTeamsTournamentErrorResponse, 0, 1)
TILVANE_TEAM_ERROR_TABLE(JoinTeamsTournamentErrorResponse, 0, 1, 2, 9)
#undef TILVANE_TEAM_ERROR_TABLE

// The code as a decimal integer (an optional leading minus, then digits only), or nothing.
inline std::optional<std::int64_t> DecimalCode(std::string_view text) {
  std::int64_t value = 0;
  if (text.empty() || text.front() == '+') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <class E>
E ToErrorValue(const ErrorCode& code) {
  const auto value = DecimalCode(code.Content);
  if (value && ErrorCodeTable<E>::IsMember(*value)) return static_cast<E>(*value);
  return ErrorCodeTable<E>::Otherwise;
}

// "get team members" answers 4 for a team that is not there; its own numbers are not the server's codes.
template <>
inline GetTeamMembersErrorRespone ToErrorValue<GetTeamMembersErrorRespone>(const ErrorCode& code) {
  const auto value = DecimalCode(code.Content);
  return value == 4 ? GetTeamMembersErrorRespone::TeamIsntAvailable : GetTeamMembersErrorRespone::GeneralError;
}

}  // namespace tilvane::teams
