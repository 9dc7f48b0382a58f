/*
 * Draws opponents' public details for a player. GetRandomAccounts checks the requested number,
 * shuffles just enough of the other users' ids to the front of a list and reads those users; only
 * if they are too few does it fill the gap from the stored pool, drawn the same way. Both sources
 * pass through Account, so each entry has the same two keys.
 */
#include "server/functions/RaceServerFunctions.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Random.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using Context = EmbeddedBackend::RpcContext;

constexpr const char* kInvalidPayload = "1";

std::string Failure(const char* code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

// Copies nothing but these two values, so user ids and extra keys in a pool entry do not reach the
// reply.
json::Json Account(std::string displayName, std::string avatarUrl) {
  return json::Json{{"displayName", std::move(displayName)}, {"avatarUrl", std::move(avatarUrl)}};
}

// Moves `count` uniformly drawn entries of `list` to its front (a partial Fisher-Yates shuffle).
template <class T>
void DrawToFront(std::vector<T>& list, std::size_t count) {
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    // Entries before i are already drawn and stay put, because pick starts at i. With 5 entries
    // and i at 2, an offset of 0 leaves entry 2 in place and an offset of 2 swaps in entry 4.
    const auto pick = i + static_cast<std::size_t>(
                              core::Random::Range(0, static_cast<int>(list.size() - i)));
    std::swap(list[i], list[pick]);
  }
}

// A missing, unreadable or misshapen pool gives an empty list, not an error, and entries that are
// not objects are skipped.
std::vector<json::Json> PoolAccounts(const Context& context) {
  std::vector<json::Json> pool;
  const auto stored = context.Backend.ReadObjectAsServer(RaceServerFunctions::PoolCollection,
                                                         RaceServerFunctions::PoolKey, "");
  const auto document = stored ? json::Parse(stored->Value) : std::nullopt;
  const json::Json* accounts = document && document->is_object() ? json::Find(*document, "accounts") : nullptr;
  if (accounts == nullptr || !accounts->is_array()) return pool;
  for (const json::Json& entry : *accounts)
    if (entry.is_object())
      pool.push_back(Account(json::GetString(entry, "displayName"), json::GetString(entry, "avatarUrl")));
  return pool;
}

std::string GetRandomAccounts(const Context& context, const std::string& payload) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, "get random accounts acts for a session's user", 3);
  const auto request = json::Parse(payload.empty() ? "{}" : payload);
  if (!request || !request->is_object()) return Failure(kInvalidPayload);
  const json::Json* num = json::Find(*request, "num");
  if (num == nullptr || !num->is_number_integer()) return Failure(kInvalidPayload);
  const std::int64_t wanted = num->get<std::int64_t>();
  // The range test has to come before the cast below, which would turn a negative number into a
  // huge count.
  if (wanted < 1 || wanted > RaceServerFunctions::MaxAccounts) return Failure(kInvalidPayload);
  const auto count = static_cast<std::size_t>(wanted);

  std::vector<std::string> others;
  for (std::string& id : context.Backend.UserIdsAsServer())
    if (id != context.UserId) others.push_back(std::move(id));
  // Drawing ids first means that only the chosen users are read from the backend, at most `count`
  // of them.
  DrawToFront(others, count);
  json::Json users = json::Json::array();
  for (std::size_t i = 0; i < others.size() && users.size() < count; ++i) {
    const backend::User user = context.Backend.ReadUserAsServer(others[i]);
    users.push_back(Account(user.DisplayName, user.AvatarUrl));
  }
  // With 5 wanted and 3 other users, 2 come from the pool. If the pool is too short as well, the
  // reply still reports success with the accounts it has.
  if (users.size() < count) {
    std::vector<json::Json> pool = PoolAccounts(context);
    const std::size_t missing = count - users.size();
    DrawToFront(pool, missing);
    for (std::size_t i = 0; i < pool.size() && i < missing; ++i) users.push_back(std::move(pool[i]));
  }
  return json::Dump(json::Json{{"success", true}, {"code", ""}, {"users", std::move(users)}});
}

}  // namespace

// Inside this member function the plain name means the class's text constant, so the handler has
// to be written with its namespace.
void RaceServerFunctions::Install(EmbeddedBackend& backend) { backend.RegisterRpc(GetRandomAccounts, ::tilvane::server::GetRandomAccounts); }

}  // namespace tilvane::server
