/*
 * Fetches the winners' document once at start and keeps it if it reads as a full record.
 * Initialize starts a coroutine that waits for the storage and passes the text to
 * ReceiveWinnersNames, which replaces the stored names and raises the flag together. The reward
 * lookup is separate and uses only the configuration.
 */
#include "live_events/MedalRaceManager.h"

#include <stdexcept>

#include "app/config/MedalRaceConfig.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "storage/IServerStorage.h"

namespace tilvane::live_events {

namespace {

// Thrown by the field reader and caught in ReceiveWinnersNames, so a malformed document does not
// surface as an exception there.
class WinnersDocumentError : public std::runtime_error {
 public:
  // An empty path drops the brackets: source "medalrace/winners" and problem "not a JSON object"
  // give "medalrace/winners: not a JSON object".
  WinnersDocumentError(const std::string& source, const std::string& path, const std::string& problem)
      : std::runtime_error(source + (path.empty() ? "" : " (" + path + ")") + ": " + problem) {}
};

}  // namespace

void MedalRaceManager::Inject(di::Injector& in) { in.Optional(_serverStorage).Optional(_medalRaceConfig); }

void MedalRaceManager::Initialize() { DownloadWinnersNames(); }
void MedalRaceManager::Tick() {}

void MedalRaceManager::DownloadWinnersNames() {
  if (_serverStorage == nullptr) return;
  // The member owns the running coroutine, which uses `this` after it resumes.
  _winnersDownload = DownloadWinnersNamesRoutine();
}

async::Task<> MedalRaceManager::DownloadWinnersNamesRoutine() {
  // The storage retries until the server answers; the task is ours, so it ends with the manager.
  auto read = _serverStorage->Read(WinnersKey, WinnersCollection, "", true, true);
  const std::optional<storage::StorageItem> item = co_await std::move(read);
  if (item) ReceiveWinnersNames(item->JsonValue);
}

bool MedalRaceManager::ReceiveWinnersNames(const std::string& jsonValue) {
  // The server's text is outside input: whatever does not read as the record is dropped quietly and the
  // previous winners stay.
  try {
    json::FieldReader<WinnersDocumentError> reader("medalrace/winners");
    const json::Json node = reader.Parse(jsonValue);
    if (!node.is_object()) reader.Fail("not a JSON object");
    // Read into a local first, so a failure halfway leaves the stored winners untouched.
    app::WinnersNames winners;
    reader.ReadRoot(node, winners);
    // A record with two or four names is refused here without a log line.
    if (winners.winnersNames.size() != WinnersCount) return false;
    _winnersNames = std::move(winners);
    _hasGotWinners = true;
    return true;
  } catch (const WinnersDocumentError& e) {
    core::Log::Debug(std::string("[MedalRaceManager]: winners not taken: ") + e.what());
    return false;
  }
}

// The pointer refers into the configuration's prize list, so it is valid only as long as that list
// is unchanged.
const app::MedalRaceLeaderboardReward* MedalRaceManager::GetRewardWithId(const std::string& id) const {
  if (_medalRaceConfig == nullptr) return nullptr;
  for (const auto& reward : _medalRaceConfig->medalRaceLeaderboardPrizes) {
    if (reward.rewardId == id) return &reward;
  }
  return nullptr;
}

}  // namespace tilvane::live_events
