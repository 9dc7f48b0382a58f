// The server function "get random accounts" of the events against simulated rivals: payload {"num"}, a whole
// number from 1 to MaxAccounts. The reply is the status envelope with `users`: `num` accounts
// ({"displayName", "avatarUrl"}) drawn at random from the other users of the backend, never the caller,
// topped up from an authored pool of made-up accounts (a server-owned object seeded from
// "race_accounts/pool.json" under the seed folder: {"accounts": [{"displayName", "avatarUrl"}, ...]}), so a
// lone player can race. Only names and avatar addresses leave the server. A payload that is not such an
// object, or a `num` out of range, is refused with code "1". Draws use the engine's shared generator, so a
// seeded run draws the same accounts.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class RaceServerFunctions {
 public:
  static constexpr const char* GetRandomAccounts = "get random accounts";
  static constexpr const char* PoolCollection = "race_accounts";
  static constexpr const char* PoolKey = "pool";
  static constexpr int MaxAccounts = 20;

  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
