/*
 * Keeps one JSON chest per team and event in server storage, and answers the call that reads it
 * and the call that adds keys or claims a box. Both handlers check the session's user, parse the
 * payload and find the team from group membership; what they refuse comes back as an envelope with
 * a code. A chest is read and written whole, so an update runs its read, change and write under
 * one mutex, while the read call holds it just for loading. A configuration object supplies the
 * cap on the total and the thresholds of the boxes.
 */
#include "server/functions/TeamChestServerFunctions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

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
using Self = TeamChestServerFunctions;

// One change of a team's chest at a time: two pushes of one team must both count.
std::mutex& ChestMutex() {
  // One mutex serves the chests of all teams. It is not recursive, and ReadChest and WriteChest do
  // not take it, so a handler locks it once around its use of them.
  static std::mutex mutex;
  return mutex;
}

std::string Failure(const char* code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

std::string Success(json::Json reply = json::Json::object()) {
  json::Json envelope = {{"success", true}, {"code", ""}};
  // Reply fields are copied over the envelope, so a reply with a key named success or code would
  // replace the envelope's own.
  for (auto& [key, value] : reply.items()) envelope[key] = value;
  return json::Dump(envelope);
}

// A call without a user ends in an exception, unlike a bad payload, which gets an envelope with a
// code.
void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", 3);
}

// Text that does not parse, or parses to something such as an array, becomes an empty object.
// Callers then meet it as missing fields: a payload of [] has no id and is answered with code 1.
json::Json ObjectOr(const std::string& text) {
  auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return json::Json::object();
  return std::move(*parsed);
}

// Missing and mistyped fields both come back empty: 7 is accepted, while "7" and 7.0 are not.
std::optional<std::int64_t> IntField(const json::Json& request, const char* key) {
  const json::Json* value = request.is_object() ? json::Find(request, key) : nullptr;
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<std::int64_t>();
}

// The event number of "update team chest": decimal text.
std::optional<std::int64_t> NumberText(const json::Json& request, const char* key) {
  const json::Json* value = request.is_object() ? json::Find(request, key) : nullptr;
  if (!value || !value->is_string()) return std::nullopt;
  const std::string text = value->get<std::string>();
  std::int64_t number = 0;
  // from_chars stops at the first character it cannot use, so the stop is compared with the end of
  // the text: "12" gives 12, while "12a", " 12" and a number too large for 64 bits give nothing.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Walks the groups and their members until the user turns up, so the cost grows with the number of
// teams. A pending join request is not membership, and a user in several groups gets the first one
// listed.
std::optional<Group> TeamOf(EmbeddedBackend& backend, const std::string& userId) {
  for (const Group& group : backend.ServerGroupsAsServer())
    for (const GroupUser& member : backend.GroupUsersAsServer(group.Id))
      if (member.User.Id == userId && member.State != GroupMemberState::JoinRequest) return group;
  return std::nullopt;
}

// A missing or malformed configuration gives an empty object: the cap then falls back to the
// default, and a claim finds no box and gets code 2.
json::Json ChestConfig(EmbeddedBackend& backend) {
  const auto object = backend.ReadObjectAsServer(Self::ConfigCollection, Self::ConfigKey, "");
  return object ? ObjectOr(object->Value) : json::Json::object();
}

// A team's chest of an event: {"totalMedals", "users": {userId: {medals, seenMedals, chestsClaimed, updateTime}}}.
std::string ChestKey(const std::string& teamId, std::int64_t number) {
  return teamId + "_" + std::to_string(number);
}

// The result has a users object even when nothing is stored, so callers can index it directly.
// Reading creates nothing in storage.
json::Json ReadChest(EmbeddedBackend& backend, const std::string& teamId, std::int64_t number) {
  const auto object = backend.ReadObjectAsServer(Self::Collection, ChestKey(teamId, number), "");
  json::Json chest = object ? ObjectOr(object->Value) : json::Json::object();
  if (!chest.contains("users") || !chest["users"].is_object()) chest["users"] = json::Json::object();
  return chest;
}

void WriteChest(EmbeddedBackend& backend, const std::string& teamId, std::int64_t number, const json::Json& chest) {
  backend::StorageObject object;
  object.Collection = Self::Collection;
  object.Key = ChestKey(teamId, number);
  object.Value = json::Dump(chest);
  object.PermissionRead = 0;
  object.PermissionWrite = 0;
  backend.WriteObjectAsServer(object);
}

std::string GetChest(const Context& context, const std::string& payload) {
  RequireUser(context, Self::GetTeamChest);
  const json::Json request = ObjectOr(payload);
  const auto number = IntField(request, "id");
  if (!number) return Failure("1");
  const auto team = TeamOf(context.Backend, context.UserId);
  if (!team) return Failure("1");
  json::Json chest;
  {
    std::lock_guard lock(ChestMutex());
    chest = ReadChest(context.Backend, team->Id, *number);
  }
  json::Json users = json::Json::array();
  // Rows come from the current members, while the total also holds the keys of those who have
  // left: with 10 keys from a member and 5 from one who left, the rows add up to 10 and
  // totalMedals is 15.
  for (const GroupUser& member : context.Backend.GroupUsersAsServer(team->Id)) {
    if (member.State == GroupMemberState::JoinRequest) continue;
    const json::Json* record = json::Find(chest["users"], member.User.Id);
    if (!record || !record->is_object()) continue;
    json::Json row = *record;
    row["userId"] = member.User.Id;
    users.push_back(std::move(row));
  }
  return Success({{"users", users},
                  {"totalMedals", json::GetInt64(chest, "totalMedals")},
                  {"teamAvatar", team->AvatarUrl},
                  {"teamName", team->Name},
                  {"teamId", team->Id}});
}

std::string UpdateChest(const Context& context, const std::string& payload) {
  RequireUser(context, Self::UpdateTeamChest);
  const json::Json request = ObjectOr(payload);
  const auto number = NumberText(request, "id");
  const auto medals = IntField(request, "medals");
  // The check for negative medals also protects the clamp below, whose upper limit must not be
  // under 0.
  if (!number || !medals || *medals < 0 || *medals > INT32_MAX) return Failure("1");
  const json::Json* claimValue = json::Find(request, "claimedChest");
  std::optional<std::int64_t> claimed;
  // An absent claimedChest means a plain push; one that is present but not an integer refuses the
  // whole call.
  if (claimValue) {
    if (!claimValue->is_number_integer()) return Failure("1");
    claimed = claimValue->get<std::int64_t>();
  }
  const auto team = TeamOf(context.Backend, context.UserId);
  if (!team) return Failure("1");

  const json::Json config = ChestConfig(context.Backend);
  const std::int64_t maxKeys = std::max<std::int64_t>(1, json::GetInt64(config, "maxKeysNeeded", Self::DefaultMaxKeysNeeded));
  // Stays empty when no box has the claimed id, which tells an unknown box from one whose
  // threshold is 0.
  std::optional<std::int64_t> threshold;
  if (claimed && config.contains("chests") && config["chests"].is_array())
    for (const json::Json& box : config["chests"])
      if (json::GetInt64(box, "chestId", -1) == *claimed) threshold = json::GetInt64(box, "scoreToReceivePrize");
  if (claimed && !threshold) return Failure("2");

  // Held from the read to the write: two pushes that both read a total of 290 would otherwise each
  // store their own sum, and one would be lost.
  std::lock_guard lock(ChestMutex());
  json::Json chest = ReadChest(context.Backend, team->Id, *number);
  const std::int64_t total = json::GetInt64(chest, "totalMedals");
  // With a cap of 300 and a total of 290, a push of 25 adds 10. If the cap is later configured
  // below the total, the difference is negative and nothing is added.
  const std::int64_t added = std::clamp<std::int64_t>(maxKeys - total, 0, *medals);
  json::Json user = chest["users"].contains(context.UserId) && chest["users"][context.UserId].is_object()
                        ? chest["users"][context.UserId]
                        : json::Json{{"medals", 0}, {"seenMedals", 0}, {"chestsClaimed", json::Json::array()}, {"updateTime", 0}};
  if (!user.contains("chestsClaimed") || !user["chestsClaimed"].is_array()) user["chestsClaimed"] = json::Json::array();
  const std::int64_t userMedals = json::GetInt64(user, "medals") + added;
  if (claimed) {
    bool already = false;
    for (const json::Json& id : user["chestsClaimed"]) already = already || (id.is_number_integer() && id.get<std::int64_t>() == *claimed);
    // The claim is judged with this call's keys included: at a total of 290, a push of 10 can
    // claim a box with threshold 300. A refusal returns before WriteChest, so those keys are not
    // stored either.
    if (userMedals < 1 || total + added < *threshold || already) return Failure("3");
    user["chestsClaimed"].push_back(*claimed);
  }
  // A push of 0 keys or into a full chest succeeds without a write, so it leaves no empty record
  // for the user.
  if (added == 0 && !claimed) return Success();
  user["medals"] = userMedals;
  // A claim that adds no keys leaves the time alone, so it marks the user's last gain of keys.
  if (added > 0) user["updateTime"] = core::Clock::Current().UnixSeconds();
  chest["users"][context.UserId] = user;
  chest["totalMedals"] = total + added;
  WriteChest(context.Backend, team->Id, *number, chest);
  return Success();
}

}  // namespace

void TeamChestServerFunctions::Install(EmbeddedBackend& backend) {
  backend.RegisterRpc(GetTeamChest, GetChest);
  backend.RegisterRpc(UpdateTeamChest, UpdateChest);
}

}  // namespace tilvane::server
