// The game's server-side functions, registered in an embedded backend (in the game process or in
// tilvane-server): "servertime", "assign cohort", "force assign cohort", "changeusermetadata",
// "delete account" and "validatepurchase", "claim gift code" (GiftCodeServerFunctions.h), "get random accounts"
// (RaceServerFunctions.h), "claim_code" (ReferralServerFunctions.h), "get medal race tournament" (MedalRaceServerFunctions.h), the tournament
// functions (TournamentServerFunctions.h) and the team functions (TeamServerFunctions.h). Each acts on the
// calling session's user only: a user id named in a payload is ignored. "force assign cohort" is for the
// server: it answers a call with the HTTP key (for the user its payload names) and, on a development
// backend, any session (for the session's user). Replies carry the status envelope {success, code}, except
// "servertime", whose reply is the server's Unix time in seconds as a decimal text.
//
// "validatepurchase" takes {"receipt", "sku"}: the store's signed receipt and the product bought. It answers
// success (with the order and token) only for a receipt signed with the receipt key, of that product, made
// for the session's user, whose token the server has not accepted before; codes "3" unsigned or altered,
// "4" another product, "5" another user's purchase, "6" a token already used. Without a receipt key every
// receipt is refused.
//
// Seeded documents may date the first-generation events' schedules from the seeding day: a "preStartTime",
// "startTime", "endTime", "expireTime" or "deadline" written as a text "seed", "seed+2d", "seed-1d", "seed+36h" (days,
// hours, minutes "m" or seconds "s", several terms allowed) becomes that many seconds from 00:00 UTC of the
// day the backend starts, so the authored events run on whatever day the game is played.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class GameServerFunctions {
 public:
  // The documents the server owns ("<collection>/<key>.json"), seeded at every start.
  static constexpr const char* SeedFolder = "backend/storage";
  // The mission leagues' tournaments (block, category, metadata), below SeedFolder.
  static constexpr const char* MissionLeagueTournamentsCollection = "mission_league";
  static constexpr const char* MissionLeagueTournamentsFile = "tournaments.json";
  // Where the cohort a user was assigned is kept: a server-owned object of the user.
  static constexpr const char* CohortCollection = "cohort";
  static constexpr const char* CohortKey = "assignment";
  // Purchase tokens accepted once, by the SHA-256 of the token: server-owned, readable by no client.
  static constexpr const char* PurchaseTokenCollection = "purchase_tokens";

  // Registers the functions and seeds the server documents from `assetsRoot`/SeedFolder.
  // `receiptKey` is the store's receipt key (a setting; never logged).
  static void Install(backend::EmbeddedBackend& backend, const std::filesystem::path& assetsRoot,
                      const std::string& receiptKey = {});
  // The document with its seeding-day schedule texts turned into Unix seconds from `seedDayStart`. A text
  // of another form is left as it is; a document that is not JSON is returned unchanged.
  static std::string DateSchedules(std::string_view document, std::int64_t seedDayStart);
};

}  // namespace tilvane::server
