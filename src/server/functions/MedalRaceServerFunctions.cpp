/*
 * Matches a player to a medal race tournament by the figures the client sends. GetTournament reads
 * the payload into a record, loads the band list from storage, takes the first band that fits and
 * has EnsureTournament create that band's tournament if it does not exist yet. Each outcome except
 * a call without a user, which throws, goes back through Reply in one shape.
 */
#include "server/functions/MedalRaceServerFunctions.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/MedalRaceTournamentRecords.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;

// The error type handed to FieldReader. Its constructor takes source, path and problem separately
// and joins them as "source (path): problem", leaving out the brackets when the path is empty.
class RecordError : public std::runtime_error {
 public:
  RecordError(const std::string& source, const std::string& path, const std::string& problem)
      : std::runtime_error(source + (path.empty() ? "" : " (" + path + ")") + ": " + problem) {}
};

constexpr int kInvalidPayload = 1;
constexpr int kNoBand = 2;
constexpr std::int64_t kDefaultDurationDays = 7;

// A refusal passes no band, so its bestMatch is a default one with an empty id and zero ranges;
// the key is present either way.
std::string Reply(bool success, int code, const MedalRaceTournamentConfig& best = {}) {
  json::Json reply = json::Json::object();
  reply["bestMatch"] = json::FieldWriter<>().WriteRoot(best);
  reply["success"] = success;
  reply["code"] = code;
  return json::Dump(reply);
}

// Turns a RecordError into false, so callers can answer with a code; other exceptions pass
// through. An empty text is read as an empty object. After false, `value` should not be used.
template <class T>
bool Read(const std::string& text, const char* source, T& value) {
  try {
    json::FieldReader<RecordError> reader(source);
    const json::Json node = reader.Parse(text.empty() ? "{}" : text);
    if (!node.is_object()) return false;
    reader.ReadRoot(node, value);
    return true;
  } catch (const RecordError&) {
    return false;
  }
}

// The band's tournament, made the first time a player is matched to it.
void EnsureTournament(EmbeddedBackend& backend, const std::string& id, int category, std::int64_t durationDays) {
  // The prefix search can also return longer ids, such as "band10" for "band1", so only an exact
  // match counts. An existing tournament is left as it is, whatever category or duration is passed
  // now.
  for (const auto& tournament : backend.TournamentsWithPrefixAsServer(id))
    if (tournament.Id == id) return;
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  backend::Tournament made;
  made.Id = id;
  made.Title = "medalrace";
  made.Category = category;
  made.SortOrder = 1;
  made.Operator = backend::TournamentOperator::Increment;
  made.JoinRequired = true;
  made.StartTime = now;
  // The clamp keeps the length from 1 to 366 days: 0 becomes one day, 86400 seconds, and the
  // default 7 gives 604800.
  made.EndTime = now + std::clamp<std::int64_t>(durationDays, 1, 366) * 86400;
  made.Duration = static_cast<int>(made.EndTime - made.StartTime);
  backend.CreateTournamentAsServer(made);
}

std::string GetTournament(const EmbeddedBackend::RpcContext& context, const std::string& payload) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(MedalRaceServerFunctions::GetMedalRaceTournament) +
                                                 " acts for a session's user",
                                        3);
  MedalRaceGetTournamentParameters parameters;
  if (!Read(payload, "get medal race tournament payload", parameters)) return Reply(false, kInvalidPayload);

  const auto stored = context.Backend.ReadObjectAsServer(MedalRaceServerFunctions::BandsCollection,
                                                         MedalRaceServerFunctions::BandsKey, "");
  MedalRaceTournamentsConfig bands;
  if (!stored || !Read(stored->Value, "medalrace/tournaments", bands)) return Reply(false, kNoBand);
  // The value is parsed a second time because MedalRaceTournamentsConfig holds only the bands, not
  // the category and duration beside them.
  const auto document = json::Parse(stored->Value);
  const json::Json* category = document ? json::Find(*document, "category") : nullptr;
  const json::Json* days = document ? json::Find(*document, "durationDays") : nullptr;

  for (const MedalRaceTournamentConfig& band : bands.tournamentConfigs) {
    // List order decides between overlapping bands. A band without an id is passed over, as its id
    // is what names the tournament.
    if (band.id.empty() || !band.Fits(parameters)) continue;
    // A category or duration that is missing or not an integer falls back to its default here and
    // does not fail the request.
    EnsureTournament(context.Backend, band.id,
                     category && category->is_number_integer() ? category->get<int>() : 4,
                     days && days->is_number_integer() ? days->get<std::int64_t>() : kDefaultDurationDays);
    return Reply(true, 0, band);
  }
  return Reply(false, kNoBand);
}

}  // namespace

void MedalRaceServerFunctions::Install(EmbeddedBackend& backend) {
  backend.RegisterRpc(GetMedalRaceTournament, GetTournament);
}

}  // namespace tilvane::server
