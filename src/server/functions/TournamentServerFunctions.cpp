/*
 * Answers one RPC by finding a tournament under an id prefix that can still be entered, or by
 * making the next numbered one. Install binds the handler to the backend. The handler checks the
 * description first, then searches, and creates only when the search finds nothing. Refuse throws,
 * so a failed check ends the call before anything is created.
 */
#include "server/functions/TournamentServerFunctions.h"

#include <algorithm>
#include <string>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;

[[noreturn]] void Refuse(const std::string& message) {
  throw backend::ApiResponseException(400, "createtournamentwhenhasvacancy: " + message, 3);
}

bool IsIdText(const std::string& text) {
  for (const char c : text)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

// Both bounds are inclusive, and a missing field is refused just like one of the wrong type. The
// callers that narrow the result to int rely on their max fitting one.
std::int64_t Whole(const json::Json& request, const char* field, std::int64_t min, std::int64_t max) {
  const json::Json* value = json::Find(request, field);
  if (!value || !value->is_number_integer()) Refuse(std::string(field) + " must be a whole number");
  const auto number = value->get<std::int64_t>();
  if (number < min || number > max) Refuse(std::string(field) + " is out of range");
  return number;
}

std::string CreateWhenHasVacancy(const EmbeddedBackend::RpcContext& context, const std::string& payload) {
  if (context.UserId.empty()) Refuse("acts for a session's user");
  const auto parsed = json::Parse(payload.empty() ? "{}" : payload);
  if (!parsed || !parsed->is_object()) Refuse("the payload is not a JSON object");
  const json::Json& request = *parsed;

  const std::string prefix = json::GetString(request, "id");
  if (prefix.empty() || prefix.size() > 96 || !IsIdText(prefix)) Refuse("id must be 1 to 96 letters, digits, _ or -");
  std::string title = json::GetString(request, "title");
  if (title.size() > 256) title.resize(256);
  const int category = static_cast<int>(Whole(request, "category", 0, 127));
  const int maxSize = static_cast<int>(Whole(request, "max_size", 1, 100000));
  const std::int64_t start = Whole(request, "start_time", 0, std::int64_t{1} << 40);
  // With start + 1 as the minimum, an empty or reversed window fails here: a start of 100 needs an
  // end of 101 or later.
  const std::int64_t end = Whole(request, "end_time", start + 1, std::int64_t{1} << 40);
  const json::Json* maxNumScore = json::Find(request, "max_num_score");

  // A tournament with room is used as it stands; the request's title, size and times do not change
  // it.
  for (const backend::Tournament& open : context.Backend.TournamentsWithPrefixAsServer(prefix))
    if (open.CanEnter && open.MaxSize > open.Size) return open.Id;

  const std::int64_t now = core::Clock::Current().UnixSeconds();
  // Checked only after the search, so a past end time blocks creating a tournament but not reusing
  // one.
  if (end <= now) Refuse("the tournament would already be over");
  backend::Tournament made;
  // The suffix is the count already under the prefix: with two present, "LQ_12_2_" gives
  // "LQ_12_2_2".
  made.Id = prefix + std::to_string(context.Backend.TournamentsWithPrefixAsServer(prefix).size());
  made.Title = title;
  made.Category = category;
  made.SortOrder = json::GetString(request, "sort") == "asc" ? 0 : 1;
  // Missing or unknown text falls back to Increment, as a sort other than "asc" falls back to 1.
  made.Operator = json::GetString(request, "operator") == "best" ? backend::TournamentOperator::Best
                  : json::GetString(request, "operator") == "set" ? backend::TournamentOperator::Set
                                                                   : backend::TournamentOperator::Increment;
  made.MaxSize = maxSize;
  // An absent or non-integer value becomes 0, and others are clamped: 2000000 is stored as
  // 1000000, -5 as 0.
  made.MaxNumScore = maxNumScore && maxNumScore->is_number_integer()
                         ? static_cast<int>(std::clamp<std::int64_t>(maxNumScore->get<std::int64_t>(), 0, 1000000))
                         : 0;
  made.JoinRequired = true;
  made.StartTime = start;
  made.EndTime = end;
  made.Duration = static_cast<int>(end - start);
  return context.Backend.CreateTournamentAsServer(made).Id;
}

}  // namespace

void TournamentServerFunctions::Install(EmbeddedBackend& backend) {
  backend.RegisterRpc(CreateTournamentWhenHasVacancy, CreateWhenHasVacancy);
}

}  // namespace tilvane::server
