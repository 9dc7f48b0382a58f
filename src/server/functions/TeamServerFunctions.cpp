/*
 * Keeps teams as server-owned backend groups and answers the RPCs that create, join, edit, search,
 * report and leave them. A handler checks for a session user, takes the one shared mutex
 * (EditLevel does without), reads its payload fields as optionals, tests its refusals in a fixed
 * order and only then writes. Standing is held in the backend's member list, while the game's own
 * data sits in a JSON object in the group's metadata, so a pending join request exists in both
 * places and both must be changed together. Groups read from the backend are snapshots, so they
 * are read again where a write may have made them stale. Install binds the handlers to their RPC
 * names.
 */
#include "server/functions/TeamServerFunctions.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/TeamChatServerFunctions.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using backend::Group;
using backend::GroupMemberState;
using backend::GroupUser;
using Context = EmbeddedBackend::RpcContext;

// Codes have a meaning per function, not overall: "4" is a missing team in JoinTeam but a taken
// name in CreateTeam, and ReportTeam answers "1" for a missing team. Check the function's own list
// before reusing these two constants elsewhere.
constexpr const char* kInvalidPayload = "1";
constexpr const char* kTeamNotFound = "4";

// One team change at a time, so that two calls cannot both take a name or both fill the last place.
std::recursive_mutex& TeamMutex() {
  // Built on first use, which the language makes thread-safe. Being recursive, it can be locked
  // again by a thread that already holds it.
  static std::recursive_mutex mutex;
  return mutex;
}

std::string Failure(const std::string& code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

// The reply's keys are laid over the envelope, so a reply must not use "success" or "code" as a
// key of its own: it would replace the envelope's value.
std::string Success(json::Json reply = json::Json::object()) {
  json::Json envelope = {{"success", true}, {"code", ""}};
  for (auto& [key, value] : reply.items()) envelope[key] = value;
  return json::Dump(envelope);
}

// A call without a session user ends in an exception, not in a {"success": false} envelope.
// Handlers call this first, so the code after it can rely on a non-empty UserId.
void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", 3);
}

// UTC time with whole seconds: 90061 is one day, one hour, one minute and one second, and gives
// "1970-01-02T01:01:01Z".
std::string Rfc3339(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(unixSeconds)};
  // floor, unlike a plain cast, rounds towards the past, so the time of day is never negative: -1
  // gives 1969-12-31 and 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss hms{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return text;
}

// Text that does not parse, or that parses to an array or a number, becomes an empty object.
// Callers can therefore look up and assign keys without checking first, but cannot tell broken
// metadata from empty metadata.
json::Json ObjectOr(const std::string& text) {
  auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return json::Json::object();
  return std::move(*parsed);
}

// The level is the one EditLevel stored in the account's metadata. Code that must know whether one
// was stored at all has to look for the key itself, as JoinTeam does.
int LevelOf(const backend::User& user) { return json::GetInt(ObjectOr(user.Metadata), "level"); }

// A player as the team records show one.
json::Json UserJson(const backend::User& user) {
  return {{"metadata", {{"online", user.Online}, {"level", LevelOf(user)}}},
          {"username", user.Username},
          {"userId", user.Id},
          {"displayName", user.DisplayName},
          {"avatarUrl", user.AvatarUrl}};
}

// Builds the team as the caller sees it, so the result must not be shared between callers:
// "hasRequested" depends on context.UserId. The two member counts go out as strings.
json::Json TeamJson(const Context& context, const Group& group) {
  json::Json team = {{"metaData", ObjectOr(group.Metadata)},
                     {"edgeCount", std::to_string(group.EdgeCount)},
                     {"avatarUrl", group.AvatarUrl},
                     {"id", group.Id},
                     {"name", group.Name},
                     {"description", group.Description},
                     {"open", group.Open},
                     {"langTag", group.LangTag},
                     {"createTime", Rfc3339(group.CreateTime)},
                     {"updateTime", Rfc3339(group.UpdateTime)},
                     {"creatorId", group.CreatorId},
                     {"maxCount", std::to_string(group.MaxCount)}};
  // Stays false for a stranger and for a full member alike; only a caller listed with the standing
  // JoinRequest turns it true.
  bool hasRequested = false;
  for (const GroupUser& member : context.Backend.GroupUsersAsServer(group.Id)) {
    // The first Superadmin in the list becomes "leader" and later ones are passed over. A group
    // without one gets no "leader" key at all.
    if (member.State == GroupMemberState::Superadmin && !team.contains("leader")) team["leader"] = UserJson(member.User);
    if (member.User.Id == context.UserId) hasRequested = member.State == GroupMemberState::JoinRequest;
  }
  team["hasRequested"] = hasRequested;
  return team;
}

// An empty payload counts as {}, while broken JSON or a non-object gives a null value. TextField
// and IntField answer nullopt for that null, so handlers need no separate check for a bad payload.
json::Json Request(const std::string& payload) {
  auto request = json::Parse(payload.empty() ? "{}" : payload);
  if (!request || !request->is_object()) return json::Json();
  return std::move(*request);
}

// A missing key and a value of another type look the same to the caller. An empty string does
// count as present, which is why handlers that take an id also test for empty().
std::optional<std::string> TextField(const json::Json& request, const char* key) {
  if (!request.is_object()) return std::nullopt;
  const json::Json* value = json::Find(request, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<int> IntField(const json::Json& request, const char* key) {
  if (!request.is_object()) return std::nullopt;
  const json::Json* value = json::Find(request, key);
  if (!value || !value->is_number_integer()) return std::nullopt;
  // Read at 64 bits first so that a number too large for int is refused instead of wrapped:
  // 3000000000 gives nullopt.
  const auto number = value->get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
  return static_cast<int>(number);
}

// Player text of 1 to 50 UTF-16 units of well-formed UTF-8.
bool IsTeamText(const std::string& text) {
  // Malformed bytes turn into U+FFFD during the conversion, so the text converted back differs
  // from the input and the comparison below refuses it. Length counts UTF-16 units, so an emoji
  // outside the basic plane takes two and 25 of them fill the limit of 50.
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  std::string back;
  unicode.toUTF8String(back);
  return back == text && unicode.length() >= 1 && unicode.length() <= TeamServerFunctions::MaxTextUnits;
}

// A form for comparing only, never for storing or showing. Full case folding can change the
// length: "Straße" and "STRASSE" both become "strasse" and so count as the same name.
std::string Folded(const std::string& text) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  unicode.foldCase();
  std::string folded;
  unicode.toUTF8String(folded);
  return folded;
}

// A team of the game: a group the server owns.
std::optional<Group> ServerTeam(EmbeddedBackend& backend, const std::string& id) {
  // The ownership test comes before the read, so the id of a group that the server does not own is
  // answered just like an unknown id.
  if (!backend.IsServerGroupAsServer(id)) return std::nullopt;
  return backend.ReadGroupAsServer(id);
}

// The team a user belongs to (not a pending request), with the user's standing.
struct Membership {
  // A copy from the time of the lookup. Later backend calls do not show in it, neither in the
  // metadata nor in the member count.
  Group team;
  GroupMemberState state = GroupMemberState::Member;
};
// Walks the teams and their members until the first match, so its cost grows with the number of
// teams. It relies on the rule of one team per user; call it under TeamMutex when a write depends
// on the answer.
std::optional<Membership> TeamOf(EmbeddedBackend& backend, const std::string& userId) {
  for (const Group& group : backend.ServerGroupsAsServer())
    for (const GroupUser& member : backend.GroupUsersAsServer(group.Id))
      if (member.User.Id == userId && member.State != GroupMemberState::JoinRequest) return Membership{group, member.State};
  return std::nullopt;
}

// Unlike TeamOf this also reports a pending request. nullopt means that the user is not in the
// group's list in any standing.
std::optional<GroupMemberState> StateIn(EmbeddedBackend& backend, const std::string& groupId, const std::string& userId) {
  for (const GroupUser& member : backend.GroupUsersAsServer(groupId))
    if (member.User.Id == userId) return member.State;
  return std::nullopt;
}

// Compares folded forms, so "Foxes" is taken once "FOXES" exists. EditTeam passes its own team's
// id as exceptId, which lets a team keep its name or change only the case of it.
bool NameTaken(EmbeddedBackend& backend, const std::string& name, const std::string& exceptId = "") {
  const std::string folded = Folded(name);
  for (const Group& group : backend.ServerGroupsAsServer())
    if (group.Id != exceptId && Folded(group.Name) == folded) return true;
  return false;
}

// Drops the user's join request from the team's metadata.
void DropJoinRequestEntry(EmbeddedBackend& backend, const Group& team, const std::string& userId) {
  json::Json metadata = ObjectOr(team.Metadata);
  json::Json* requests = metadata.is_object() && metadata.contains("joinRequests") ? &metadata["joinRequests"] : nullptr;
  if (!requests || !requests->is_array()) return;
  json::Json kept = json::Json::array();
  for (const json::Json& request : *requests) {
    const json::Json* user = request.is_object() ? json::Find(request, "user") : nullptr;
    // All entries of this user go, duplicates included. Entries without a readable user are kept,
    // since nothing ties them to this one.
    if (user && user->is_object() && json::GetString(*user, "userId") == userId) continue;
    kept.push_back(request);
  }
  metadata["joinRequests"] = kept;
  backend.SetGroupMetadataAsServer(team.Id, json::Dump(metadata));
}

// A user who has become a member of a team asks no other team to join any more.
void DropOtherRequests(EmbeddedBackend& backend, const std::string& userId, const std::string& keptTeamId) {
  for (const Group& group : backend.ServerGroupsAsServer()) {
    if (group.Id == keptTeamId) continue;
    // An empty optional also differs from JoinRequest, so teams that do not list the user are
    // skipped along with those where the standing is another one.
    if (StateIn(backend, group.Id, userId) != GroupMemberState::JoinRequest) continue;
    backend.RemoveGroupMemberAsServer(group.Id, userId);
    DropJoinRequestEntry(backend, group, userId);
  }
}

int MinLevelOf(const Group& team) { return json::GetInt(ObjectOr(team.Metadata), "minLevelToJoin"); }
// With a MaxCount of 20, a team of 19 has room and one of 20 has none.
bool HasRoom(const Group& team) { return team.EdgeCount < team.MaxCount; }

// The payload of "create team" and "edit team".
struct TeamFields {
  std::string name;
  bool open = false;
  int minLevelToJoin = 0;
  std::string avatar;
  std::string description;
  std::string lang;
};
// Name and description are required and refuse the whole payload when wrong. The other fields fall
// back to a default when missing or of the wrong type, so a client that leaves them out still gets
// through.
std::optional<TeamFields> ReadTeamFields(const std::string& payload) {
  const json::Json request = Request(payload);
  TeamFields fields;
  const auto name = TextField(request, "name");
  const auto description = TextField(request, "description");
  if (!name || !description || !IsTeamText(*name) || !IsTeamText(*description)) return std::nullopt;
  fields.name = *name;
  fields.description = *description;
  // Find is called on the request directly here. That is fine only after the check above: with a
  // name and a description found, the request is known to be an object.
  if (const json::Json* open = json::Find(request, "open"); open && open->is_boolean()) fields.open = open->get<bool>();
  // A negative level, or one beyond the range of int, becomes 0, which sets no real minimum.
  fields.minLevelToJoin = std::max(0, IntField(request, "minLevelToJoin").value_or(0));
  fields.avatar = TextField(request, "avatar").value_or("0");
  fields.lang = TextField(request, "lang").value_or("");
  // These limits count bytes, not characters, and refuse the payload instead of cutting the text.
  if (fields.avatar.size() > 16 || fields.lang.size() > 18) return std::nullopt;
  return fields;
}

std::string CreateTeam(const Context& context, const std::string& payload) {
  RequireUser(context, "create team");
  std::lock_guard lock(TeamMutex());
  const auto fields = ReadTeamFields(payload);
  if (!fields) return Failure(kInvalidPayload);
  // Membership is tested before the name, so a caller who is in a team and also picks a taken name
  // gets "5".
  if (TeamOf(context.Backend, context.UserId)) return Failure("5");
  if (NameTaken(context.Backend, fields->name)) return Failure("4");
  backend::GroupCreate create;
  create.Name = fields->name;
  create.Description = fields->description;
  create.LangTag = fields->lang;
  create.AvatarUrl = fields->avatar;
  create.Open = fields->open;
  create.MaxCount = TeamServerFunctions::MaxMembers;
  // The lists start as empty arrays and the score as a string. JoinTeam and ReportTeam append to
  // their lists and put an array back should it be missing.
  const json::Json metadata = {{"minLevelToJoin", fields->minLevelToJoin}, {"joinRequests", json::Json::array()},
                               {"reportedList", json::Json::array()},     {"isReported", false},
                               {"weeklyHearts", json::Json::array()},     {"score", "0"},
                               {"lastScoreSubmitted", 0}};
  Group team;
  try {
    team = context.Backend.CreateGroupAsServer(context.UserId, create, json::Dump(metadata));
  } catch (const backend::ApiResponseException& e) {
    // The backend's own conflict answer gets the same code as NameTaken, so the client sees one
    // outcome for both. Any other failure is passed on unchanged.
    if (e.StatusCode == 409) return Failure("4");  // taken in the meantime
    throw;
  }
  DropOtherRequests(context.Backend, context.UserId, team.Id);
  // Read again so that the reply shows the group as stored after the creation and not the value
  // CreateGroupAsServer returned.
  return Success({{"team", TeamJson(context, *context.Backend.ReadGroupAsServer(team.Id))}});
}

// The order of refusals decides which code a client sees: missing team, existing membership,
// level, room, and only then open or closed. A closed team that is full therefore answers "6" and
// records no request.
std::string JoinTeam(const Context& context, const std::string& payload) {
  RequireUser(context, "join team");
  std::lock_guard lock(TeamMutex());
  const json::Json request = Request(payload);
  const auto teamId = TextField(request, "teamId");
  if (!teamId || teamId->empty()) return Failure(kInvalidPayload);
  const auto team = ServerTeam(context.Backend, *teamId);
  if (!team) return Failure("4");
  if (const auto current = TeamOf(context.Backend, context.UserId))
    return Failure(current->team.Id == team->Id ? "5" : "7");
  // The level the player last reported counts; the payload's only until a level has been reported.
  const backend::User user = context.Backend.ReadUserAsServer(context.UserId);
  // Looks for the key itself, because a level of 0 that was reported must still win over the
  // payload. With 12 reported, a payload of 40 does not open a team whose minimum is 30.
  const json::Json metadata = ObjectOr(user.Metadata);
  const int level = metadata.contains("level") ? LevelOf(user) : IntField(request, "level").value_or(0);
  if (level < MinLevelOf(*team)) return Failure("8");
  if (!HasRoom(*team)) return Failure("6");
  if (!team->Open) {
    // Asking again while a request is pending adds no second entry but gets the same "9". The
    // member list is what decides this, not the metadata.
    if (StateIn(context.Backend, team->Id, context.UserId) != GroupMemberState::JoinRequest) {
      context.Backend.SetGroupMemberAsServer(team->Id, context.UserId, GroupMemberState::JoinRequest);
      json::Json teamMetadata = ObjectOr(team->Metadata);
      if (!teamMetadata.contains("joinRequests") || !teamMetadata["joinRequests"].is_array())
        teamMetadata["joinRequests"] = json::Json::array();
      // Holds the player as of the request: name, level and online flag in this entry do not
      // follow later changes of the account.
      teamMetadata["joinRequests"].push_back(
          {{"user", UserJson(user)}, {"requestTime", Rfc3339(core::Clock::Current().UnixSeconds())}});
      context.Backend.SetGroupMetadataAsServer(team->Id, json::Dump(teamMetadata));
    }
    return Failure("9");
  }
  context.Backend.SetGroupMemberAsServer(team->Id, context.UserId, GroupMemberState::Member);
  DropOtherRequests(context.Backend, context.UserId, team->Id);
  // Posted after the membership is written, so that the chat function finds the user in the team's
  // list.
  TeamChatServerFunctions::PostMemberMessage(context.Backend, team->Id, context.UserId, TeamChatServerFunctions::Joined);
  return Success({{"team", TeamJson(context, *context.Backend.ReadGroupAsServer(team->Id))}});
}

// The caller's team when the caller leads it.
std::optional<Group> LedTeam(const Context& context) {
  // nullopt covers both a caller without a team and one who is not the leader. AnswerJoinRequest
  // needs different codes for the two and asks TeamOf again; KickMember answers "4" for both.
  const auto membership = TeamOf(context.Backend, context.UserId);
  if (!membership || membership->state != GroupMemberState::Superadmin) return std::nullopt;
  return membership->team;
}

// Accept and deny share the checks on payload, leader and applicant and part ways after them. The
// messageId is handed back as it came, or as an empty string when absent.
std::string AnswerJoinRequest(const Context& context, const std::string& payload, bool accept) {
  RequireUser(context, accept ? "accept join request" : "deny join request");
  std::lock_guard lock(TeamMutex());
  const json::Json request = Request(payload);
  const auto userId = TextField(request, "userId");
  const std::string messageId = TextField(request, "messageId").value_or("");
  if (!userId || userId->empty()) return Failure(kInvalidPayload);
  // The code for "not the leader" and for "no such applicant", which differs between the two
  // calls.
  const char* general = accept ? "7" : "5";
  const auto team = LedTeam(context);
  if (!team) return Failure(TeamOf(context.Backend, context.UserId) ? general : "4");
  if (StateIn(context.Backend, team->Id, *userId) != GroupMemberState::JoinRequest) return Failure(general);
  if (!accept) {
    context.Backend.RemoveGroupMemberAsServer(team->Id, *userId);
    DropJoinRequestEntry(context.Backend, *team, *userId);
    return Success({{"messageId", messageId}});
  }
  // Guards the rule of one team per user: an applicant who is a member somewhere by now is not
  // promoted, and the outdated request is cleared from both places.
  if (TeamOf(context.Backend, *userId)) {
    context.Backend.RemoveGroupMemberAsServer(team->Id, *userId);
    DropJoinRequestEntry(context.Backend, *team, *userId);
    return Failure("8");
  }
  // The request stays pending here, so the leader can accept it later once a place is free.
  if (!HasRoom(*team)) return Failure("6");
  context.Backend.SetGroupMemberAsServer(team->Id, *userId, GroupMemberState::Member);
  // Uses a fresh read, because the group was written to since LedTeam took its snapshot and the
  // metadata goes back as a whole.
  DropJoinRequestEntry(context.Backend, *context.Backend.ReadGroupAsServer(team->Id), *userId);
  DropOtherRequests(context.Backend, *userId, team->Id);
  TeamChatServerFunctions::PostMemberMessage(context.Backend, team->Id, *userId, TeamChatServerFunctions::Joined);
  return Success({{"messageId", messageId}});
}

std::string LeaveTeam(const Context& context, const std::string&) {
  RequireUser(context, "leave team");
  std::lock_guard lock(TeamMutex());
  // Taken before the removal, since the caller's old standing is needed at the end to decide
  // whether the lead must pass on.
  const auto membership = TeamOf(context.Backend, context.UserId);
  if (!membership) return Failure("4");
  const std::string teamId = membership->team.Id;
  context.Backend.RemoveGroupMemberAsServer(teamId, context.UserId);
  // Has to come before the possible deletion below, while the team still exists.
  TeamChatServerFunctions::PostMemberMessage(context.Backend, teamId, context.UserId, TeamChatServerFunctions::Left);
  // The first full member in the backend's list order inherits, so the rule of the
  // longest-standing member rests on that order. If leader A leaves B, C and applicant D, B takes
  // over; if only D is left there is no heir and the team is deleted.
  std::optional<GroupUser> heir;
  for (const GroupUser& member : context.Backend.GroupUsersAsServer(teamId)) {
    if (member.State == GroupMemberState::Superadmin) return Success();  // another leader stays
    if (member.State != GroupMemberState::JoinRequest && !heir) heir = member;
  }
  if (!heir) {
    context.Backend.DeleteGroupAsServer(teamId);  // the last member turns the lights off
    return Success();
  }
  if (membership->state == GroupMemberState::Superadmin)
    context.Backend.SetGroupMemberAsServer(teamId, heir->User.Id, GroupMemberState::Superadmin);
  return Success();
}

std::string KickMember(const Context& context, const std::string& payload) {
  RequireUser(context, "kick member");
  std::lock_guard lock(TeamMutex());
  const auto userId = TextField(Request(payload), "userId");
  if (!userId || userId->empty()) return Failure(kInvalidPayload);
  const auto team = LedTeam(context);
  if (!team) return Failure("4");
  const auto state = StateIn(context.Backend, team->Id, *userId);
  // Leaders cannot kick themselves: going through LeaveTeam is what names an heir. Applicants are
  // no members yet and are turned away with the deny call instead.
  if (*userId == context.UserId || !state || *state == GroupMemberState::JoinRequest) return Failure("5");
  context.Backend.RemoveGroupMemberAsServer(team->Id, *userId);
  TeamChatServerFunctions::PostMemberMessage(context.Backend, team->Id, *userId, TeamChatServerFunctions::Kick);
  return Success();
}

// Standing is checked before the payload, so an ordinary member who sends a broken payload gets
// "4" and not "1".
std::string EditTeam(const Context& context, const std::string& payload) {
  RequireUser(context, "edit team");
  std::lock_guard lock(TeamMutex());
  const auto membership = TeamOf(context.Backend, context.UserId);
  if (!membership) return Failure("6");
  if (membership->state != GroupMemberState::Superadmin) return Failure("4");
  const auto fields = ReadTeamFields(payload);
  if (!fields) return Failure(kInvalidPayload);
  const Group& team = membership->team;
  if (NameTaken(context.Backend, fields->name, team.Id)) return Failure("5");
  backend::GroupUpdate update;
  update.Name = fields->name;
  update.Description = fields->description;
  update.AvatarUrl = fields->avatar;
  update.Open = fields->open;
  // An empty tag means "leave it as it is"; the other fields are always overwritten, with their
  // defaults if the payload lacks them.
  if (!fields->lang.empty()) update.LangTag = fields->lang;
  try {
    context.Backend.UpdateGroupAsServer(team.Id, update);
  } catch (const backend::ApiResponseException& e) {
    if (e.StatusCode == 409) return Failure("5");
    throw;
  }
  // Only minLevelToJoin changes. Starting from the stored object keeps the join requests, reports
  // and score that share the metadata.
  json::Json metadata = ObjectOr(context.Backend.ReadGroupAsServer(team.Id)->Metadata);
  metadata["minLevelToJoin"] = fields->minLevelToJoin;
  context.Backend.SetGroupMetadataAsServer(team.Id, json::Dump(metadata));
  return Success();
}

// Teams with room whose minimum level the given level meets.
std::vector<Group> JoinableTeams(EmbeddedBackend& backend, int level) {
  std::vector<Group> teams;
  for (Group& group : backend.ServerGroupsAsServer())
    if (HasRoom(group) && MinLevelOf(group) <= level) teams.push_back(std::move(group));
  return teams;
}

std::string RecommendGroups(const Context& context, const std::string& payload) {
  RequireUser(context, "recommend groups");
  std::lock_guard lock(TeamMutex());
  // Uses the level in the payload, whereas RandomTeam uses the one stored in the account.
  const auto level = IntField(Request(payload), "level");
  if (!level) return Failure(kInvalidPayload);
  json::Json groups = json::Json::array();
  for (const Group& team : JoinableTeams(context.Backend, *level)) {
    // Stops at the limit before building another record, since each TeamJson call reads a member
    // list. Of 25 matching teams the first 20 are returned.
    if (groups.size() == TeamServerFunctions::MaxListedTeams) break;
    groups.push_back(TeamJson(context, team));
  }
  return Success({{"groups", groups}});
}

std::string SearchTeam(const Context& context, const std::string& payload) {
  RequireUser(context, "search team");
  std::lock_guard lock(TeamMutex());
  const auto text = TextField(Request(payload), "name");
  if (!text) return Failure(kInvalidPayload);
  json::Json teams = json::Json::array();
  // An empty text is contained in every name, so without this test it would list teams instead of
  // finding none.
  if (!text->empty()) {
    const std::string folded = Folded(*text);
    for (const Group& team : context.Backend.ServerGroupsAsServer()) {
      if (teams.size() == TeamServerFunctions::MaxListedTeams) break;
      // The id must match exactly, case included, while the name is compared in folded form: "fox"
      // finds "Red FOXES".
      if (team.Id == *text || Folded(team.Name).find(folded) != std::string::npos) teams.push_back(TeamJson(context, team));
    }
  }
  return Success({{"Teams", teams}});
}

std::string RandomTeam(const Context& context, const std::string&) {
  RequireUser(context, "get random team");
  std::lock_guard lock(TeamMutex());
  const int level = LevelOf(context.Backend.ReadUserAsServer(context.UserId));
  std::vector<Group> teams = JoinableTeams(context.Backend, level);
  if (const auto current = TeamOf(context.Backend, context.UserId))
    std::erase_if(teams, [&](const Group& team) { return team.Id == current->team.Id; });
  // Must come before the draw: with no teams, size() - 1 would wrap around to the largest size_t.
  if (teams.empty()) return Failure("4");
  // Seeded once and shared by all calls. The generator changes state with each draw, and the
  // TeamMutex held here keeps two threads from using it at once.
  static std::mt19937 random(std::random_device{}());
  const Group& team = teams[std::uniform_int_distribution<std::size_t>(0, teams.size() - 1)(random)];
  return Success({{"Team", TeamJson(context, team)}});
}

// The codes differ from the other functions: "2" for a bad payload and "1" for a missing team.
std::string ReportTeam(const Context& context, const std::string& payload) {
  RequireUser(context, "report team");
  std::lock_guard lock(TeamMutex());
  const auto teamId = TextField(Request(payload), "teamId");
  if (!teamId || teamId->empty()) return Failure("2");
  const auto team = ServerTeam(context.Backend, *teamId);
  if (!team) return Failure("1");
  json::Json metadata = ObjectOr(team->Metadata);
  if (!metadata.contains("reportedList") || !metadata["reportedList"].is_array())
    metadata["reportedList"] = json::Json::array();
  // A reference into metadata, so the push below changes the object that is then written back.
  json::Json& reporters = metadata["reportedList"];
  if (std::find(reporters.begin(), reporters.end(), json::Json(context.Username)) == reporters.end()) {
    // A full list still answers success; the report is simply not recorded. The same holds for a
    // second report by the same user name.
    if (reporters.size() >= TeamServerFunctions::MaxReporters) return Success();
    reporters.push_back(context.Username);
    context.Backend.SetGroupMetadataAsServer(team->Id, json::Dump(metadata));
  }
  return Success();
}

// Changes the account and no team, so a membership stays valid even if the new level is below the
// team's minimum. The new value counts from the next join or random pick on.
std::string EditLevel(const Context& context, const std::string& payload) {
  RequireUser(context, "edit level");
  const auto level = IntField(Request(payload), "level");
  if (!level || *level < 0) return Failure(kInvalidPayload);
  const backend::User user = context.Backend.ReadUserAsServer(context.UserId);
  // Starts from the stored metadata so that the account's other keys survive the write.
  json::Json metadata = ObjectOr(user.Metadata);
  metadata["level"] = *level;
  context.Backend.SetUserMetadata(context.UserId, json::Dump(metadata), std::nullopt);
  return Success();
}

std::string ReadTeam(const Context& context, const std::string& payload) {
  RequireUser(context, TeamServerFunctions::GetTeam);
  std::lock_guard lock(TeamMutex());
  const auto teamId = TextField(Request(payload), "teamId");
  if (!teamId || teamId->empty()) return Failure(kInvalidPayload);
  const auto team = ServerTeam(context.Backend, *teamId);
  if (!team) return Failure(kTeamNotFound);
  return Success({{"team", TeamJson(context, *team)}});
}

std::string ReadTeamMembers(const Context& context, const std::string& payload) {
  RequireUser(context, TeamServerFunctions::GetTeamMembers);
  std::lock_guard lock(TeamMutex());
  const auto teamId = TextField(Request(payload), "teamId");
  if (!teamId || teamId->empty()) return Failure(kInvalidPayload);
  const auto team = ServerTeam(context.Backend, *teamId);
  if (!team) return Failure(kTeamNotFound);
  json::Json members = json::Json::array();
  for (const GroupUser& member : context.Backend.GroupUsersAsServer(team->Id)) {
    // Applicants share the backend's list with the members and have to be filtered out here.
    if (member.State == GroupMemberState::JoinRequest) continue;
    members.push_back({{"user", UserJson(member.User)}});
  }
  return Success({{"members", members}});
}

}  // namespace

// For callers outside this source. It does not take TeamMutex, so the answer may be outdated as
// soon as a team change runs on another thread.
std::optional<std::string> TeamServerFunctions::TeamIdOf(EmbeddedBackend& backend, const std::string& userId) {
  const auto membership = TeamOf(backend, userId);
  if (!membership) return std::nullopt;
  return membership->team.Id;
}

void TeamServerFunctions::Install(EmbeddedBackend& backend) {
  TeamChatServerFunctions::Install(backend);
  backend.RegisterRpc(GetTeam, ReadTeam);
  backend.RegisterRpc(GetTeamMembers, ReadTeamMembers);
  backend.RegisterRpc(CreateTeamRpc, CreateTeam);
  backend.RegisterRpc(JoinTeamRpc, JoinTeam);
  // The two answers share one handler, so small lambdas supply the accept flag that the RPC
  // signature has no place for.
  backend.RegisterRpc(AcceptJoinRequestRpc,
                      [](const Context& context, const std::string& payload) { return AnswerJoinRequest(context, payload, true); });
  backend.RegisterRpc(DenyJoinRequestRpc,
                      [](const Context& context, const std::string& payload) { return AnswerJoinRequest(context, payload, false); });
  backend.RegisterRpc(LeaveTeamRpc, LeaveTeam);
  backend.RegisterRpc(KickMemberRpc, KickMember);
  backend.RegisterRpc(EditTeamRpc, EditTeam);
  backend.RegisterRpc(RecommendGroupsRpc, RecommendGroups);
  backend.RegisterRpc(SearchTeamRpc, SearchTeam);
  backend.RegisterRpc(RandomTeamRpc, RandomTeam);
  backend.RegisterRpc(ReportTeamRpc, ReportTeam);
  backend.RegisterRpc(EditLevelRpc, EditLevel);
}

}  // namespace tilvane::server
