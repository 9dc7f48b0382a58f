#include "server/functions/TeamServerFunctions.h"

#include <chrono>
#include <cstdio>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using Context = EmbeddedBackend::RpcContext;

constexpr const char* kInvalidPayload = "1";
constexpr const char* kTeamNotFound = "4";

std::string Failure(const std::string& code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

std::string Success(json::Json reply) {
  json::Json envelope = {{"success", true}, {"code", ""}};
  for (auto& [key, value] : reply.items()) envelope[key] = value;
  return json::Dump(envelope);
}

void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", 3);
}

std::string Rfc3339(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(unixSeconds)};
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

// A player as the team records show one.
json::Json UserJson(const backend::User& user) {
  const auto metadata = json::Parse(user.Metadata);
  const int level = metadata ? json::GetInt(*metadata, "level") : 0;
  return {{"metadata", {{"online", user.Online}, {"level", level}}},
          {"username", user.Username},
          {"userId", user.Id},
          {"displayName", user.DisplayName},
          {"avatarUrl", user.AvatarUrl}};
}

// The team a payload names, if it is one of the server's teams. "1" for a bad payload, "4" for no team.
struct NamedTeam {
  std::optional<backend::Group> team;
  const char* failure = nullptr;
};
NamedTeam ReadNamedTeam(const Context& context, const std::string& payload) {
  const auto request = json::Parse(payload.empty() ? "{}" : payload);
  if (!request || !request->is_object()) return {std::nullopt, kInvalidPayload};
  const json::Json* id = json::Find(*request, "teamId");
  if (!id || !id->is_string() || id->get<std::string>().empty()) return {std::nullopt, kInvalidPayload};
  auto team = context.Backend.ReadGroupAsServer(id->get<std::string>());
  if (!team) return {std::nullopt, kTeamNotFound};
  return {std::move(team), nullptr};
}

std::string ReadTeam(const Context& context, const std::string& payload) {
  RequireUser(context, TeamServerFunctions::GetTeam);
  const NamedTeam named = ReadNamedTeam(context, payload);
  if (!named.team) return Failure(named.failure);
  const backend::Group& group = *named.team;
  auto metadata = json::Parse(group.Metadata);
  if (!metadata || !metadata->is_object()) metadata = json::Json::object();
  json::Json team = {{"metaData", *metadata},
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
  bool hasRequested = false;
  for (const backend::GroupUser& member : context.Backend.GroupUsersAsServer(group.Id)) {
    if (member.State == backend::GroupMemberState::Superadmin && !team.contains("leader"))
      team["leader"] = UserJson(member.User);
    if (member.User.Id == context.UserId) hasRequested = member.State == backend::GroupMemberState::JoinRequest;
  }
  team["hasRequested"] = hasRequested;
  return Success({{"team", team}});
}

std::string ReadTeamMembers(const Context& context, const std::string& payload) {
  RequireUser(context, TeamServerFunctions::GetTeamMembers);
  const NamedTeam named = ReadNamedTeam(context, payload);
  if (!named.team) return Failure(named.failure);
  json::Json members = json::Json::array();
  for (const backend::GroupUser& member : context.Backend.GroupUsersAsServer(named.team->Id)) {
    if (member.State == backend::GroupMemberState::JoinRequest) continue;
    members.push_back({{"user", UserJson(member.User)}});
  }
  return Success({{"members", members}});
}

}  // namespace

void TeamServerFunctions::Install(EmbeddedBackend& backend) {
  backend.RegisterRpc(GetTeam, ReadTeam);
  backend.RegisterRpc(GetTeamMembers, ReadTeamMembers);
}

}  // namespace tilvane::server
