/*
 * Runs numbered team events, each held as one JSON record in the backend's storage. JoinTournament
 * creates the record with the first team and places teams into brackets, SubmitScore adds crowns
 * to a team and to the player who won them, and FetchTournament turns the caller's bracket into
 * ranked rows. Joining and submitting read the record, change it and write it back whole, so they
 * hold one mutex from the read to the write. The caller's team is looked up from the group lists
 * on each call, and only teams entered in the record can score or fetch.
 */
#include "server/functions/TeamsTournamentServerFunctions.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using backend::Group;
using backend::GroupMemberState;
using backend::GroupUser;
using Context = EmbeddedBackend::RpcContext;
using Self = TeamsTournamentServerFunctions;

// One change of an event's record at a time: two submits of one team must both count.
std::mutex& EventMutex() {
  // Not recursive: ReadEvent, WriteEvent and EntryOf leave the locking to their callers, and a
  // function that holds it must not call one that locks it again. It is shared by all events, so
  // changes to different events also wait for each other.
  static std::mutex mutex;
  return mutex;
}

std::string Failure(const char* code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

// Reply keys are laid over the envelope and must not be "success" or "code".
std::string Success(json::Json reply = json::Json::object()) {
  json::Json envelope = {{"success", true}, {"code", ""}};
  for (auto& [key, value] : reply.items()) envelope[key] = value;
  return json::Dump(envelope);
}

void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", 3);
}

json::Json ObjectOr(const std::string& text) {
  auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return json::Json::object();
  return std::move(*parsed);
}

// Keeps the full 64 bits and checks no range, so callers have to bound the value themselves, as
// SubmitScore does with INT32_MAX.
std::optional<std::int64_t> IntField(const json::Json& request, const char* key) {
  const json::Json* value = request.is_object() ? json::Find(request, key) : nullptr;
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

std::int64_t NowSeconds() { return core::Clock::Current().UnixSeconds(); }

// The caller's team: a membership, never a pending request.
std::optional<Group> TeamOf(EmbeddedBackend& backend, const std::string& userId) {
  for (const Group& group : backend.ServerGroupsAsServer())
    for (const GroupUser& member : backend.GroupUsersAsServer(group.Id))
      if (member.User.Id == userId && member.State != GroupMemberState::JoinRequest) return group;
  return std::nullopt;
}

// Counts the list itself so that applicants do not help a team reach MinMembers.
int MemberCount(EmbeddedBackend& backend, const std::string& teamId) {
  int count = 0;
  for (const GroupUser& member : backend.GroupUsersAsServer(teamId))
    if (member.State != GroupMemberState::JoinRequest) ++count;
  return count;
}

// An event's record: {"startTime", "endTime", "size", "teams": [{"id", "bracket", "score"}] in entry order,
// "players": {userId: {"teamId", "score"}}}.
std::string EventKey(std::int64_t number) { return "event_" + std::to_string(number); }

// An empty object stands for an event that nobody has entered. JoinTournament recognises it by the
// missing "teams" key, and EntryOf finds no entry in it.
json::Json ReadEvent(EmbeddedBackend& backend, std::int64_t number) {
  const auto object = backend.ReadObjectAsServer(Self::Collection, EventKey(number), "");
  return object ? ObjectOr(object->Value) : json::Json::object();
}

// Replaces the whole record. Call it under the same lock as the ReadEvent the value came from, or
// changes made in between are lost.
void WriteEvent(EmbeddedBackend& backend, std::int64_t number, const json::Json& event) {
  backend::StorageObject object;
  object.Collection = Self::Collection;
  object.Key = EventKey(number);
  object.Value = json::Dump(event);
  backend.WriteObjectAsServer(object);
}

// The pointer leads into the event passed in, so a change through it changes that event. Adding to
// "teams" may invalidate it.
json::Json* EntryOf(json::Json& event, const std::string& teamId) {
  if (!event.contains("teams") || !event["teams"].is_array()) return nullptr;
  for (json::Json& entry : event["teams"])
    if (json::GetString(entry, "id") == teamId) return &entry;
  return nullptr;
}

std::string JoinTournament(const Context& context, const std::string& payload) {
  RequireUser(context, Self::JoinTeamsTournament);
  const json::Json request = ObjectOr(payload);
  const auto size = IntField(request, "size");
  const auto number = IntField(request, "number");
  const auto startTime = IntField(request, "startTime");
  const auto endTime = IntField(request, "endTime");
  // Looked up before the payload is judged, so a caller without a team gets "1" even when the
  // payload is bad too.
  const auto team = TeamOf(context.Backend, context.UserId);
  if (!team) return Failure("1");
  if (!size || !number || !startTime || !endTime || *size < 1 || *number < 1 || *startTime >= *endTime)
    return Failure("2");
  if (MemberCount(context.Backend, team->Id) < Self::MinMembers) return Failure("9");

  std::lock_guard lock(EventMutex());
  json::Json event = ReadEvent(context.Backend, *number);
  // The first team to enter fixes times and size for the event. What later teams send must still
  // pass the checks above but is otherwise ignored.
  if (!event.contains("teams")) {
    event = {{"startTime", *startTime}, {"endTime", *endTime}, {"size", *size}, {"teams", json::Json::array()},
             {"players", json::Json::object()}};
  }
  // Entering twice is a success without effect: the team keeps its bracket and score.
  if (EntryOf(event, team->Id)) return Success();
  // The recorded size wins over the payload's, so that all brackets of an event are filled to the
  // same limit.
  const std::int64_t bracketSize = std::max<std::int64_t>(1, json::GetInt64(event, "size", *size));
  // Teams per bracket, counted anew from the entries; the record stores no counts that could drift
  // from them.
  std::vector<std::int64_t> counts;
  for (const json::Json& entry : event["teams"]) {
    const auto bracket = static_cast<std::size_t>(json::GetInt64(entry, "bracket"));
    if (counts.size() <= bracket) counts.resize(bracket + 1, 0);
    ++counts[bracket];
  }
  // Takes the first bracket with a free place, or opens a new one behind the last. With a size of
  // 2, counts of {2, 1} give bracket 1 and counts of {2, 2} give bracket 2.
  std::size_t bracket = 0;
  while (bracket < counts.size() && counts[bracket] >= bracketSize) ++bracket;
  event["teams"].push_back({{"id", team->Id}, {"bracket", bracket}, {"score", 0}});
  WriteEvent(context.Backend, *number, event);
  return Success();
}

std::string SubmitScore(const Context& context, const std::string& payload) {
  RequireUser(context, Self::SubmitTeamsTournamentScore);
  const json::Json request = ObjectOr(payload);
  const auto score = IntField(request, "score");
  const auto number = IntField(request, "number");
  // The upper bound keeps a single submit small next to the 64-bit totals it is added to.
  if (!score || !number || *score < 0 || *score > INT32_MAX) return Failure("1");
  const auto team = TeamOf(context.Backend, context.UserId);
  if (!team) return Failure("1");

  // Held until the record is written, since both totals are computed from the values read here.
  std::lock_guard lock(EventMutex());
  json::Json event = ReadEvent(context.Backend, *number);
  json::Json* entry = EntryOf(event, team->Id);
  const std::int64_t now = NowSeconds();
  // Both ends of the window count: with a start of 100 and an end of 200, a submit at 200 is
  // accepted and one at 201 refused. A team that never entered gets the same code.
  if (!entry || now < json::GetInt64(event, "startTime") || now > json::GetInt64(event, "endTime")) return Failure("1");
  (*entry)["score"] = json::GetInt64(*entry, "score") + *score;
  // Indexing creates a null value for a player's first submit, which the is_object test below then
  // turns into a fresh record. For a player with 50 crowns from team A who submits 10 for team B,
  // A's total keeps the 50 and the player's record reads 10.
  json::Json& player = event["players"][context.UserId];
  if (!player.is_object() || json::GetString(player, "teamId") != team->Id) {
    // Crowns won for an earlier team stay with it; the player starts again for this one.
    player = {{"teamId", team->Id}, {"score", 0}};
  }
  player["score"] = json::GetInt64(player, "score") + *score;
  WriteEvent(context.Backend, *number, event);

  json::Json metadata = ObjectOr(team->Metadata);
  // The same clock reading that passed the window check, so the stamp cannot lie after the event's
  // end.
  metadata["lastScoreSubmitted"] = now;
  context.Backend.SetGroupMetadataAsServer(team->Id, json::Dump(metadata));
  return Success();
}

// One shape for team rows and player rows. Crowns go out as a decimal string and the metadata as
// JSON text inside the JSON reply, so a reader has to parse it a second time.
json::Json Row(bool isOwner, const std::string& userName, std::size_t ranking, std::int64_t crowns,
               const json::Json& metadata, const std::string& id) {
  return {{"isOwnerRecord", isOwner}, {"userName", userName},           {"ranking", ranking},
          {"medalAmount", std::to_string(crowns)}, {"metadata", json::Dump(metadata)}, {"id", id}};
}

// Ranks the caller's bracket and the caller's team mates. The event's times are not checked, so
// the standings can still be read after the end.
std::string FetchTournament(const Context& context, const std::string& payload) {
  RequireUser(context, Self::FetchTeamsTournament);
  const json::Json request = ObjectOr(payload);
  const auto number = IntField(request, "number");
  if (!number) return Failure("1");
  const auto team = TeamOf(context.Backend, context.UserId);
  if (!team) return Failure("1");

  json::Json event;
  {
    // Held for the read only: everything after this works on the local copy, and a submit that
    // arrives meanwhile shows in the next fetch.
    std::lock_guard lock(EventMutex());
    event = ReadEvent(context.Backend, *number);
  }
  const json::Json* own = EntryOf(event, team->Id);
  if (!own) return Failure("1");
  const std::int64_t bracket = json::GetInt64(*own, "bracket");

  struct Standing {
    std::string id;
    std::int64_t score;
    std::size_t order;
  };
  std::vector<Standing> standings;
  for (const json::Json& entry : event["teams"])
    if (json::GetInt64(entry, "bracket") == bracket)
      standings.push_back({json::GetString(entry, "id"), json::GetInt64(entry, "score"), standings.size()});
  // Stable, so teams with equal scores keep the order in which they entered. Scores of 30, 50 and
  // 50 rank the second entry first, the third second and the first last.
  std::stable_sort(standings.begin(), standings.end(),
                   [](const Standing& a, const Standing& b) { return a.score > b.score; });

  auto teamRow = [&](std::size_t index) {
    const Standing& standing = standings[index];
    // Names and badges come from the group as it is now, scores from the record. A team that can
    // no longer be read keeps its rank and shows an empty name and badge.
    const auto group = context.Backend.ReadGroupAsServer(standing.id);
    const std::string name = group ? group->Name : std::string();
    const json::Json metadata = {{"teamAvatar", group ? group->AvatarUrl : std::string()},
                                 {"teamName", name},
                                 {"teamId", standing.id}};
    return Row(standing.id == team->Id, name, index + 1, standing.score, metadata, standing.id);
  };
  json::Json topTeams = json::Json::array();
  for (std::size_t i = 0; i < standings.size() && i < static_cast<std::size_t>(Self::TopRecords); ++i)
    topTeams.push_back(teamRow(i));
  // Ends on the caller's team, because its own entry was found above and is in this bracket.
  std::size_t ownIndex = 0;
  while (ownIndex < standings.size() && standings[ownIndex].id != team->Id) ++ownIndex;
  json::Json around = json::Json::array();
  // The test avoids an unsigned subtraction below zero. If RecordsAroundOwner were 2, index 1
  // would start at 0 and index 5 at 3. The list is shorter at either end of the table and may
  // repeat teams from the top list.
  const std::size_t from = ownIndex > static_cast<std::size_t>(Self::RecordsAroundOwner) ? ownIndex - Self::RecordsAroundOwner : 0;
  for (std::size_t i = from; i < standings.size() && i <= ownIndex + Self::RecordsAroundOwner; ++i)
    around.push_back(teamRow(i));

  struct PlayerStanding {
    GroupUser member;
    std::int64_t score;
  };
  std::vector<PlayerStanding> members;
  // The two branches differ in kind, so the expression yields a temporary copy, and binding it to
  // a const reference keeps it alive to the end of the function.
  const json::Json& players = event.contains("players") ? event["players"] : json::Json::object();
  // Starts from today's members and not from the recorded players: a member who never submitted
  // gets a row with 0, while one who left gets none. The rows can therefore add up to less than
  // the team's score.
  for (const GroupUser& member : context.Backend.GroupUsersAsServer(team->Id)) {
    if (member.State == GroupMemberState::JoinRequest) continue;
    std::int64_t score = 0;
    // Crowns recorded for another team do not count here, so a newcomer shows 0 until the first
    // submit for this team.
    if (const json::Json* record = json::Find(players, member.User.Id);
        record && record->is_object() && json::GetString(*record, "teamId") == team->Id)
      score = json::GetInt64(*record, "score");
    members.push_back({member, score});
  }
  // Members with equal scores keep the order of the backend's member list.
  std::stable_sort(members.begin(), members.end(),
                   [](const PlayerStanding& a, const PlayerStanding& b) { return a.score > b.score; });
  json::Json playerRows = json::Json::array();
  for (std::size_t i = 0; i < members.size(); ++i) {
    const backend::User& user = members[i].member.User;
    const json::Json metadata = {{"isLeader", members[i].member.State == GroupMemberState::Superadmin},
                                 {"displayName", user.DisplayName},
                                 {"avatarUrl", user.AvatarUrl}};
    playerRows.push_back(Row(user.Id == context.UserId, user.Username, i + 1, members[i].score, metadata, user.Id));
  }

  // The size comes from the record, so clients see the limit that the brackets really use and not
  // what they sent on joining.
  const json::Json specs = {{"type", Self::TournamentType},
                            {"category", 0},
                            {"maxSize", json::GetInt64(event, "size")},
                            {"topRecords", Self::TopRecords},
                            {"recordsAroundOwner", Self::RecordsAroundOwner}};
  return Success({{"topTeams", topTeams}, {"aroundMyOwnTeams", around}, {"players", playerRows},
                  {"teamsTournamentSpecs", specs}});
}

}  // namespace

// Binds the three calls to their names. Nothing is set up per event, since the first join creates
// the record.
void TeamsTournamentServerFunctions::Install(EmbeddedBackend& backend) {
  backend.RegisterRpc(JoinTeamsTournament, JoinTournament);
  backend.RegisterRpc(SubmitTeamsTournamentScore, SubmitScore);
  backend.RegisterRpc(FetchTeamsTournament, FetchTournament);
}

}  // namespace tilvane::server
