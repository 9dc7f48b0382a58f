#include "server/functions/GameServerFunctions.h"
#include "server/functions/ReferralServerFunctions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Hash.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GiftCodeServerFunctions.h"
#include "server/functions/MedalRaceServerFunctions.h"
#include "server/functions/RaceServerFunctions.h"
#include "server/functions/TeamChestServerFunctions.h"
#include "server/functions/TeamLeaderboardServerFunctions.h"
#include "server/functions/TeamServerFunctions.h"
#include "server/functions/TeamsTournamentServerFunctions.h"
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

// Codes of "validatepurchase" refusals.
constexpr const char* kReceiptUnsigned = "3";
constexpr const char* kReceiptOtherProduct = "4";
constexpr const char* kReceiptOtherUser = "5";
constexpr const char* kReceiptTokenUsed = "6";

// Checks a store receipt for the session's user: the store's signature (the receipt key), the product the
// client says it bought, and the account the purchase was started for. Each purchase token is accepted
// once; the server keeps it (hashed, readable by no client) so that a receipt can never be replayed, by
// this user or another.
std::string ValidatePurchase(const Context& context, const std::string& payload, const std::string& receiptKey) {
  RequireUser(context, "validatepurchase");
  const json::Json request = Payload(payload, "validatepurchase");
  const std::string receipt = json::GetString(request, "receipt");
  const std::string sku = json::GetString(request, "sku");
  if (receipt.empty() || sku.empty() || receipt.size() > 8192 || sku.size() > 256) return Failure(kInvalidPayload);
  const auto claims = receiptKey.empty() ? std::nullopt : backend::JsonWebToken::Verify(receipt, receiptKey);
  if (!claims || !claims->is_object()) return Failure(kReceiptUnsigned);
  const std::string token = json::GetString(*claims, "purchaseToken");
  if (token.empty()) return Failure(kReceiptUnsigned);
  if (json::GetString(*claims, "productId") != sku) return Failure(kReceiptOtherProduct);
  if (json::GetString(*claims, "accountId") != context.UserId) return Failure(kReceiptOtherUser);
  const std::string key = crypto::Hash::Sha256Hex(token);
  const std::string orderId = json::GetString(*claims, "orderId");
  // Kept and checked in one step: of two checks of one token at once, only one succeeds.
  const bool kept = context.Backend.CreateObjectAsServer(
      {GameServerFunctions::PurchaseTokenCollection, key, "",
       json::Dump(json::Json{{"userId", context.UserId}, {"sku", sku}, {"orderId", orderId}}), "", 0, 0, 0, 0});
  if (!kept) return Failure(kReceiptTokenUsed);
  return Success({{"sku", sku}, {"orderId", orderId}, {"purchaseToken", token}});
}

constexpr std::array<const char*, 5> ScheduleKeys = {"preStartTime", "startTime", "endTime", "expireTime", "deadline"};

// "seed", "seed+2d", "seed-1d+12h": seconds from the seeding day's start; none for any other text.
std::optional<std::int64_t> SeedOffset(std::string_view text) {
  if (text.substr(0, 4) != "seed") return std::nullopt;
  text.remove_prefix(4);
  std::int64_t total = 0;
  while (!text.empty()) {
    const char sign = text.front();
    if (sign != '+' && sign != '-') return std::nullopt;
    text.remove_prefix(1);
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error != std::errc() || end == text.data() || end == text.data() + text.size()) return std::nullopt;
    if (amount > 100'000) return std::nullopt;  // a century of days at most
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    std::int64_t unit = 0;
    switch (text.front()) {
      case 'd': unit = 86400; break;
      case 'h': unit = 3600; break;
      case 'm': unit = 60; break;
      case 's': unit = 1; break;
      default: return std::nullopt;
    }
    text.remove_prefix(1);
    total += (sign == '+' ? 1 : -1) * amount * unit;
  }
  return total;
}

// The number of schedule texts dated.
int DateIn(json::Json& value, std::int64_t seedDayStart, int depth) {
  if (depth > 64) return 0;
  int dated = 0;
  if (value.is_array()) {
    for (auto& item : value) dated += DateIn(item, seedDayStart, depth + 1);
    return dated;
  }
  if (!value.is_object()) return 0;
  for (auto& [key, member] : value.items()) {
    const bool isSchedule = std::find(ScheduleKeys.begin(), ScheduleKeys.end(), key) != ScheduleKeys.end();
    if (isSchedule && member.is_string()) {
      if (const auto offset = SeedOffset(member.get<std::string>())) {
        member = seedDayStart + *offset;
        ++dated;
      }
      continue;
    }
    dated += DateIn(member, seedDayStart, depth + 1);
  }
  return dated;
}

}  // namespace

std::string GameServerFunctions::DateSchedules(std::string_view document, std::int64_t seedDayStart) {
  auto parsed = json::Parse(document);
  if (!parsed || DateIn(*parsed, seedDayStart, 0) == 0) return std::string(document);
  return json::Dump(*parsed, json::DumpStyle::Compact);
}

namespace {

// One mission league's tournament as the server makes it: the live configuration's block that names it, its
// category and its metadata (with the `maxIncrement` one write may add).
struct MissionLeagueTournament {
  std::string block;
  int category = 0;
  std::string metadata;
};

[[noreturn]] void RefuseLeagues(const std::string& source, const std::string& field, const std::string& problem) {
  throw std::invalid_argument(source + ": " + field + ": " + problem);
}

// Reads the authored mission league tournaments; a missing file makes none, a malformed one stops the start
// with the file and field named (a tournament without its bound would take any forged score).
std::vector<MissionLeagueTournament> ReadMissionLeagueTournaments(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = file.string();
  const auto parsed = json::Parse(text.str());
  if (!parsed || !parsed->is_object()) RefuseLeagues(source, "(document)", "not a JSON object");
  const json::Json* leagues = json::Find(*parsed, "leagues");
  if (leagues == nullptr || !leagues->is_array()) RefuseLeagues(source, "leagues", "expected a list");
  std::vector<MissionLeagueTournament> read;
  for (std::size_t i = 0; i < leagues->size(); ++i) {
    const json::Json& entry = (*leagues)[i];
    const std::string at = "leagues[" + std::to_string(i) + "]";
    if (!entry.is_object()) RefuseLeagues(source, at, "expected an object");
    const json::Json* block = json::Find(entry, "block");
    if (block == nullptr || !block->is_string() || block->get<std::string>().empty())
      RefuseLeagues(source, at + ".block", "expected a text");
    const json::Json* category = json::Find(entry, "category");
    if (category == nullptr || !category->is_number_integer())
      RefuseLeagues(source, at + ".category", "expected a whole number");
    const json::Json* metadata = json::Find(entry, "metadata");
    if (metadata == nullptr || !metadata->is_object()) RefuseLeagues(source, at + ".metadata", "expected an object");
    const json::Json* bound = json::Find(*metadata, "maxIncrement");
    if (bound == nullptr || !bound->is_number_integer() || bound->get<std::int64_t>() <= 0)
      RefuseLeagues(source, at + ".metadata.maxIncrement", "expected a whole number above 0");
    read.push_back({block->get<std::string>(), category->get<int>(), json::Dump(*metadata, json::DumpStyle::Compact)});
  }
  return read;
}

// The mission leagues' tournaments that a seeded live configuration names: join-required, adding up every
// written score (never a negative one, nor more than the league's `maxIncrement` at once), open over the
// block's whole run (post-active hours included). Made once; a later start finds them in the backend's store.
void SeedMissionLeagueTournaments(EmbeddedBackend& backend, const std::string& document,
                                  const std::vector<MissionLeagueTournament>& leagues) {
  const auto parsed = json::Parse(document);
  if (!parsed || !parsed->is_object()) return;
  for (const MissionLeagueTournament& league : leagues) {
    const json::Json* block = json::Find(*parsed, league.block);
    if (!block || !block->is_object()) continue;
    const std::string id = json::GetString(*block, "tournamentId");
    const json::Json* start = json::Find(*block, "startTime");
    const json::Json* end = json::Find(*block, "endTime");
    const json::Json* post = json::Find(*block, "postActiveDuration");
    if (id.empty() || !start || !end || !start->is_number_integer() || !end->is_number_integer()) continue;
    bool exists = false;
    for (const auto& tournament : backend.TournamentsWithPrefixAsServer(id)) exists = exists || tournament.Id == id;
    if (exists) continue;
    backend::Tournament made;
    made.Id = id;
    made.Title = league.block;
    made.Category = league.category;
    made.SortOrder = 1;
    made.Operator = backend::TournamentOperator::Increment;
    made.JoinRequired = true;
    made.Metadata = league.metadata;
    made.StartTime = start->get<std::int64_t>();
    made.EndTime = end->get<std::int64_t>() + (post && post->is_number_integer() ? post->get<std::int64_t>() * 3600 : 0);
    made.Duration = static_cast<int>(std::clamp<std::int64_t>(made.EndTime - made.StartTime, 0, INT32_MAX));
    backend.CreateTournamentAsServer(made);
  }
}

}  // namespace

void GameServerFunctions::Install(EmbeddedBackend& backend, const std::filesystem::path& assetsRoot,
                                  const std::string& receiptKey) {
  backend.RegisterRpc("validatepurchase", [receiptKey](const Context& context, const std::string& payload) {
    return ValidatePurchase(context, payload, receiptKey);
  });
  backend.RegisterRpc("servertime", ServerTime);
  backend.RegisterRpc("assign cohort", AssignCohort);
  backend.RegisterRpc("force assign cohort", ForceAssignCohort);
  backend.RegisterRpc("changeusermetadata", ChangeUserMetadata);
  backend.RegisterRpc("delete account", DeleteAccount);
  TournamentServerFunctions::Install(backend);
  TeamServerFunctions::Install(backend);
  TeamsTournamentServerFunctions::Install(backend);
  TeamChestServerFunctions::Install(backend);
  TeamLeaderboardServerFunctions::Install(backend);
  GiftCodeServerFunctions::Install(backend);
  MedalRaceServerFunctions::Install(backend);
  RaceServerFunctions::Install(backend);
  ReferralServerFunctions::Install(backend);
  // Every "<collection>/<key>.json" below the folder, as server-owned public objects, with their schedules
  // dated from today's start (UTC).
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  const std::int64_t seedDayStart = now - ((now % 86400) + 86400) % 86400;
  const std::filesystem::path folder = assetsRoot / SeedFolder;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  const auto leagues =
      ReadMissionLeagueTournaments(folder / MissionLeagueTournamentsCollection / MissionLeagueTournamentsFile);
  for (const auto& collection : std::filesystem::directory_iterator(folder)) {
    if (!collection.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(collection.path())) {
      if (file.path().extension() != ".json") continue;
      std::ifstream in(file.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      const std::string document = text.str();
      const std::string collectionName = collection.path().filename().string();
      const std::string dated =
          document.find("\"seed") == std::string::npos ? document : DateSchedules(document, seedDayStart);
      // The gift code table is checked at start and readable by no client: its codes are secrets.
      const bool isCodeTable = collectionName == GiftCodeServerFunctions::CodeTableCollection;
      if (isCodeTable) GiftCodeServerFunctions::CheckCodeTable(dated, file.path().string());
      backend.SeedServerObject(collectionName, file.path().stem().string(), dated, isCodeTable ? 0 : 2);
      if (collectionName == "config" && file.path().stem().string().starts_with("general_"))
        SeedMissionLeagueTournaments(backend, dated, leagues);
    }
  }
  TeamLeaderboardServerFunctions::EnsureTournaments(backend);
}

}  // namespace tilvane::server
