/*
 * Reads, holds and writes the player's team record, converting between the struct and its JSON
 * text. A default record is in place before the first read starts, and both the read's completion
 * and a successful write replace the held record as a whole. Reads and writes finish later, so
 * each carries a weak reference to _alive and leaves the manager alone once that has expired.
 * Changes made only in memory last until the next replacement.
 */
#include "teams/state/TeamStorageManager.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "platform/json/JsonFields.h"
#include "server/ServerStorageManager.h"
#include "storage/StorageItem.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {
namespace {

// The exception type given to the JSON reader, so that its errors and the one thrown in FromText
// read alike. An empty path is left out: "team/general_data: not a JSON object".
struct RecordError : std::runtime_error {
  RecordError(const std::string& source, const std::string& path, const std::string& problem)
      : std::runtime_error(source + ": " + (path.empty() ? "" : path + ": ") + problem) {}
};

// Five calendar months back from a local moment, the day clamped to the month's length, the time kept.
std::chrono::sys_seconds MonthsBack(std::chrono::sys_seconds local, int months) {
  using namespace std::chrono;
  // Splits the moment into a calendar day and the time within it, because month arithmetic works
  // only on the date.
  const auto day = floor<days>(local);
  const year_month_day date{day};
  year_month_day back = date - std::chrono::months(months);
  // Subtracting months keeps the day number, which may not exist in the target month: July 31 less
  // five months gives February 31, which is not ok() and becomes February 28 or 29.
  if (!back.ok()) back = back.year() / back.month() / last;
  return sys_days(back) + (local - day);
}

}  // namespace

void TeamStorageManager::Inject(di::Injector& in) { in(_serverStorageManager)(_teamConfig); }

// The default goes in first so that GetTeamGeneralServerData has a complete record to return while
// the read is still running.
void TeamStorageManager::Initialize() {
  _teamGeneralServerData = DefaultRecord();
  FetchTeamData();
}

TeamGeneralServerData TeamStorageManager::DefaultRecord() const {
  using namespace std::chrono;
  const core::Clock& clock = core::Clock::Current();
  const auto utcNow = time_point_cast<seconds>(clock.UtcNow());
  const seconds offset = clock.LocalOffset(utcNow);
  const sys_seconds localBack = MonthsBack(utcNow + offset, DefaultRequestMonthsBack);
  // The UTC offset may have been different back then, so it is looked up again for the earlier
  // moment. With +2 h now and +1 h then, 12:00 local on July 15 becomes 12:00 local on February
  // 15, stored as 11:00 UTC.
  const seconds offsetThen = clock.LocalOffset(localBack - offset);
  TeamGeneralServerData record;
  record.lastRequestTime = (localBack - offsetThen).time_since_epoch().count();
  if (_teamConfig) record.donatedLives = _teamConfig->DefaultDonatedLivesOnGameStart();
  return record;
}

std::string TeamStorageManager::ToText(const TeamGeneralServerData& record) {
  return json::Dump(json::FieldWriter<>().WriteRoot(record));
}

// Every standard exception from parsing or reading ends here as nullopt, so callers need no try
// block of their own; problem may be null when the reason is not wanted.
std::optional<TeamGeneralServerData> TeamStorageManager::FromText(const std::string& text, std::string* problem) {
  try {
    json::FieldReader<RecordError> reader(std::string(Collection) + "/" + Key);
    const json::Json node = reader.Parse(text);
    if (!node.is_object()) throw RecordError(std::string(Collection) + "/" + Key, "", "not a JSON object");
    TeamGeneralServerData record;
    reader.ReadRoot(node, record);
    return record;
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

void TeamStorageManager::FetchTeamData() {
  std::weak_ptr<const bool> alive = _alive;
  async::Forget(_serverStorageManager->ReadPrivateData(
      Key, Collection,
      [this, alive](storage::StorageItem item) {
        // The callback may run after the manager is gone; this test must come before any use of a
        // member.
        if (!alive.lock()) return;
        std::string problem;
        auto record = FromText(item.JsonValue, &problem);
        if (!record) {
          app::LogHelper::WriteError("[TeamStorageManager]: the stored team record cannot be read, the default is "
                                     "used: " + problem);
          record = DefaultRecord();
        }
        _hasFetchedTeamData = true;
        _teamGeneralServerData = std::move(*record);
      },
      ToText(DefaultRecord())));
}

void TeamStorageManager::WriteTeamData(TeamGeneralServerData teamGeneralServerData, std::function<void()> onSuccess,
                                       std::function<void()> onFail) {
  // The text is made before the record is moved into the coroutine below, which needs the record
  // itself to keep after success.
  storage::StorageItem item(Collection, Key, ToText(teamGeneralServerData), storage::PermissionType::Private);
  std::weak_ptr<const bool> alive = _alive;
  // The lambda captures nothing and takes everything as parameters: a coroutine's frame keeps its
  // parameters, while captures would vanish with the lambda object at the end of this call.
  auto write = [](TeamStorageManager* self, std::weak_ptr<const bool> alive, storage::StorageItem item,
                  TeamGeneralServerData record, std::function<void()> onSuccess,
                  std::function<void()> onFail) -> async::Task<> {
    std::optional<bool> written;
    try {
      written = co_await self->_serverStorageManager->Write(std::move(item), true, false, true, true, false);
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[TeamStorageManager]: writing the team record failed: ") + e.what());
      written = false;
    }
    // If the manager died during the write, neither callback runs.
    if (!alive.lock()) co_return;
    // An empty result counts as a failure, just like false.
    if (written.value_or(false)) {
      // The held record is replaced before onSuccess, so the callback already sees the new one.
      self->_teamGeneralServerData = std::move(record);
      if (onSuccess) onSuccess();
    } else if (onFail) {
      onFail();
    }
  };
  async::Forget(write(this, alive, std::move(item), std::move(teamGeneralServerData), std::move(onSuccess),
                      std::move(onFail)));
}

// Before the first read completes an added id would be lost, since the read replaces the whole
// record. Ids are appended without a duplicate check, and only a later WriteTeamData with this
// record stores them.
void TeamStorageManager::AddBannedTeam(const std::string& teamId) {
  if (!_hasFetchedTeamData) {
    app::LogHelper::WriteWarning("[TeamStorageManager]: AddBannedTeam before the team record was read; ignored");
    return;
  }
  _teamGeneralServerData.reportedTeams.push_back(teamId);
}

}  // namespace tilvane::teams
