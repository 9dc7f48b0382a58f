#include "server/functions/GameServerFunctions.h"

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/TournamentServerFunctions.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using Context = EmbeddedBackend::RpcContext;

std::string Success(json::Json reply = json::Json::object()) {
  reply["success"] = true;
  reply["code"] = "";
  return json::Dump(reply);
}

std::string Failure(const std::string& code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

// The payload as a JSON object; a payload that is not one is refused as a bad request.
json::Json Payload(const std::string& text, const char* rpc) {
  auto parsed = json::Parse(text.empty() ? "{}" : text);
  if (!parsed || !parsed->is_object())
    throw backend::ApiResponseException(400, std::string(rpc) + ": the payload is not a JSON object", 3);
  return std::move(*parsed);
}

// A call made with the HTTP key has no session, so no user to act for.
void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", 3);
}

// Codes of the game's envelope for these functions.
constexpr const char* kInvalidPayload = "1";
constexpr const char* kNoCohort = "2";

std::string ServerTime(const Context&, const std::string&) {
  return std::to_string(core::Clock::Current().UnixSeconds());
}

std::string StoredCohort(const Context& context) {
  RequireUser(context, "assign cohort");
  const auto stored = context.Backend.ReadObjectAsServer(GameServerFunctions::CohortCollection,
                                                         GameServerFunctions::CohortKey, context.UserId);
  if (!stored) return {};
  const auto value = json::Parse(stored->Value);
  return value ? json::GetString(*value, "cohort") : std::string();
}

std::string AssignCohort(const Context& context, const std::string& payload) {
  (void)Payload(payload, "assign cohort");  // the client's version is not needed to choose
  std::string cohort = StoredCohort(context);
  if (cohort.empty()) {
    const auto seeded = context.Backend.ReadObjectAsServer("config", "cohort_assignment", "");
    const auto document = seeded ? json::Parse(seeded->Value) : std::nullopt;
    cohort = document ? json::GetString(*document, "defaultCohort") : std::string();
    if (cohort.empty()) return Failure(kNoCohort);
  }
  return Success({{"cohort", cohort}});
}

// Puts a user in a cohort of the server's choosing: a player who could call it would pick its own A/B test
// cohort. So it answers the server (the HTTP key; the payload names the user) and a development backend
// (the session's user), and refuses any other session.
std::string ForceAssignCohort(const Context& context, const std::string& payload) {
  if (!context.MayActAsServer())
    throw backend::ApiResponseException(403, "force assign cohort is for the server: it needs the HTTP key", 7);
  const json::Json request = Payload(payload, "force assign cohort");
  const std::string cohort = json::GetString(request, "cohort");
  const std::string userId = context.WithHttpKey ? json::GetString(request, "user_id") : context.UserId;
  if (cohort.empty() || cohort.size() > 64 || userId.empty()) return Failure(kInvalidPayload);
  context.Backend.WriteObjectAsServer({GameServerFunctions::CohortCollection, GameServerFunctions::CohortKey, userId,
                                       json::Dump(json::Json{{"cohort", cohort}}), "", 1, 0, 0, 0});
  return Success();
}

std::string ChangeUserMetadata(const Context& context, const std::string& payload) {
  const json::Json request = Payload(payload, "changeusermetadata");
  const json::Json* metadata = json::Find(request, "metadata");
  if (!metadata || !metadata->is_object()) return Failure(kInvalidPayload);
  std::optional<std::string> avatarUrl;
  if (const json::Json* avatar = json::Find(request, "avatar_url"); avatar && avatar->is_string())
    avatarUrl = avatar->get<std::string>();
  // "user_id" of the payload is not trusted: the session's user is the one changed.
  RequireUser(context, "changeusermetadata");
  context.Backend.SetUserMetadata(context.UserId, json::Dump(*metadata), avatarUrl);
  return Success();
}

std::string DeleteAccount(const Context& context, const std::string&) {
  RequireUser(context, "delete account");
  context.Backend.DeleteUser(context.UserId);
  return Success();
}

}  // namespace

void GameServerFunctions::Install(EmbeddedBackend& backend, const std::filesystem::path& assetsRoot) {
  backend.RegisterRpc("servertime", ServerTime);
  backend.RegisterRpc("assign cohort", AssignCohort);
  backend.RegisterRpc("force assign cohort", ForceAssignCohort);
  backend.RegisterRpc("changeusermetadata", ChangeUserMetadata);
  backend.RegisterRpc("delete account", DeleteAccount);
  TournamentServerFunctions::Install(backend);
  backend.SeedServerObjects(assetsRoot / SeedFolder);
}

}  // namespace tilvane::server
