/*
 * Turns a player's reported level into tournament records, the player's own and, for a team
 * member, the team's. The player's record is written first; then a stored map from user id to
 * level is updated and summed over the current members, under a mutex, to give the team's score.
 * Boards are found through seeded configuration objects, and a record for a board that does not
 * exist is dropped, so EnsureTournaments has to run after the seeding and before the reports that
 * should count.
 */
#include "server/functions/TeamLeaderboardServerFunctions.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using backend::Group;
using backend::GroupMemberState;
using backend::GroupUser;
using Context = EmbeddedBackend::RpcContext;
using Self = TeamLeaderboardServerFunctions;

// One team's levels change at a time: two members' reports must both count.
std::mutex& LevelsMutex() {
  // Shared by all teams, so reports from different teams also wait for each other here.
  static std::mutex mutex;
  return mutex;
}

std::string Failure(const char* code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }
std::string Success() { return json::Dump(json::Json{{"success", true}, {"code", ""}}); }

// Bad JSON and values that are not objects end up as an empty object, so a configuration that
// cannot be parsed reads as one without an id.
json::Json ObjectOr(const std::string& text) {
  auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return json::Json::object();
  return std::move(*parsed);
}

std::optional<std::int64_t> IntField(const json::Json& request, const char* key) {
  const json::Json* value = request.is_object() ? json::Find(request, key) : nullptr;
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

json::Json Config(EmbeddedBackend& backend, const char* key) {
  const auto object = backend.ReadObjectAsServer(Self::ConfigCollection, key, "");
  return object ? ObjectOr(object->Value) : json::Json::object();
}

// Gives the first group that lists the user as more than a join request. SetTeamScore takes an
// empty result as a player without a team, not as an error.
std::optional<Group> TeamOf(EmbeddedBackend& backend, const std::string& userId) {
  for (const Group& group : backend.ServerGroupsAsServer())
    for (const GroupUser& member : backend.GroupUsersAsServer(group.Id))
      if (member.User.Id == userId && member.State != GroupMemberState::JoinRequest) return group;
  return std::nullopt;
}

// The lookup goes by prefix, so a search for cup can also return cup2; the comparison accepts just
// the equal id.
bool Exists(EmbeddedBackend& backend, const std::string& id) {
  for (const auto& tournament : backend.TournamentsWithPrefixAsServer(id))
    if (tournament.Id == id) return true;
  return false;
}

// Does nothing without a configured id or when the tournament is already there, so it can be
// called again. Changes made to the specs later do not reach an existing tournament.
void Ensure(EmbeddedBackend& backend, const char* key, bool joinRequired) {
  const json::Json config = Config(backend, key);
  const std::string id = json::GetString(config, "id");
  if (id.empty() || Exists(backend, id)) return;
  const json::Json* specs = json::Find(config, "specs");
  backend::Tournament made;
  made.Id = id;
  made.Title = key;
  made.Category = specs && specs->is_object() ? static_cast<int>(json::GetInt64(*specs, "category")) : 0;
  made.MaxSize = specs && specs->is_object() ? static_cast<int>(json::GetInt64(*specs, "maxSize")) : 0;
  made.SortOrder = 1;
  made.Operator = backend::TournamentOperator::Best;
  made.JoinRequired = joinRequired;
  made.Authoritative = true;
  backend.CreateTournamentAsServer(made);
}

// Writes the record when the board exists; a board that is not configured is skipped.
void Write(EmbeddedBackend& backend, const char* key, const std::string& ownerId, const std::string& username,
           std::int64_t score, const json::Json& metadata) {
  // The id is read from the configuration on each write, so a changed id takes effect at the next
  // report.
  const std::string id = json::GetString(Config(backend, key), "id");
  if (id.empty() || !Exists(backend, id)) return;
  backend.WriteTournamentRecordAsServer(id, ownerId, username, score, 0, json::Dump(metadata),
                                        backend::TournamentOperator::Best);
}

std::string SetTeamScore(const Context& context, const std::string& payload) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(Self::SetScore) + " acts for a session's user", 3);
  const json::Json request = ObjectOr(payload);
  const auto score = IntField(request, "score");
  const auto level = IntField(request, "level");
  // The empty optionals are tested first, because reading their value would be undefined. A score
  // starts at 1, while a level of 0 is accepted.
  if (!score || !level || *score < 1 || *level < 0 || *score > INT32_MAX || *level > INT32_MAX) return Failure("1");
  EmbeddedBackend& backend = context.Backend;
  const backend::User user = backend.ReadUserAsServer(context.UserId);
  const auto team = TeamOf(backend, context.UserId);

  // Written before the team check so that a player without a team gets a record too, with empty
  // team fields.
  Write(backend, Self::TopPlayersConfigKey, context.UserId, user.Username, *score,
        {{"displayName", user.DisplayName},
         {"level", *score},
         {"teamName", team ? team->Name : std::string()},
         {"teamAvatarId", team ? team->AvatarUrl : std::string()},
         {"teamId", team ? team->Id : std::string()},
         {"userAvatar", user.AvatarUrl}});
  if (!team) return Success();

  std::int64_t sum = 0;
  int memberCount = 0;
  {
    // Covers the read, the change and the sum, so a teammate's report cannot be overwritten by a
    // map read earlier. The board itself is written after the lock is released.
    std::lock_guard lock(LevelsMutex());
    const auto stored = backend.ReadObjectAsServer(Self::TeamLevelsCollection, team->Id, "");
    json::Json levels = stored ? ObjectOr(stored->Value) : json::Json::object();
    // Keeps the highest level reported: with 12 stored, a report of 9 leaves 12.
    levels[context.UserId] = std::max(*score, json::GetInt64(levels, context.UserId));
    backend::StorageObject object;
    object.Collection = Self::TeamLevelsCollection;
    object.Key = team->Id;
    object.Value = json::Dump(levels);
    backend.WriteObjectAsServer(object);
    // Levels of 12 and 8 and a third member who never reported give a sum of 20 and a memberCount
    // of 3. The level of someone who left stays in the map but is not added.
    for (const GroupUser& member : backend.GroupUsersAsServer(team->Id)) {
      if (member.State == GroupMemberState::JoinRequest) continue;
      ++memberCount;
      sum += json::GetInt64(levels, member.User.Id);
    }
  }
  // The Best operator keeps the higher score, so when a member leaves and the sum drops from 20 to
  // 12, the team's score on the board stays at 20.
  Write(backend, Self::TopTeamsConfigKey, team->Id, team->Name, sum,
        {{"teamName", team->Name}, {"teamAvatarId", team->AvatarUrl}, {"memberCount", memberCount}, {"teamId", team->Id}});
  return Success();
}

}  // namespace

void TeamLeaderboardServerFunctions::Install(EmbeddedBackend& backend) { backend.RegisterRpc(SetScore, SetTeamScore); }

// The team board is made without a join requirement, as its records are owned by team ids and not
// by users; the player board has one.
void TeamLeaderboardServerFunctions::EnsureTournaments(EmbeddedBackend& backend) {
  Ensure(backend, TopTeamsConfigKey, false);
  Ensure(backend, TopPlayersConfigKey, true);
}

}  // namespace tilvane::server
