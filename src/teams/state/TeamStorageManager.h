// The player's private team record (application scope), kept on the server as the storage object "team" /
// "general_data". Main thread only.
//
// FetchTeamData (also run by Initialize) reads the record, and when the server has none creates it from the
// defaults: lastRequestTime five calendar months before the local now (so no life-request wait is running;
// a day past the month's end becomes its last day), the configured donated lives, no reported teams. When
// the read completes the record replaces the one held and HasFetchedTeamData() becomes true; overlapping
// reads complete in any order and the last one wins. A stored record that cannot be read is logged and taken
// as the default record in memory; the server's copy is left as it is (only a later write replaces it).
//
// WriteTeamData sends the whole record at once (no retry, waiting for the outcome); exactly one callback
// runs: onSuccess after the record became the one held, onFail (write refused, write lock up, an error)
// with the previous record kept. AddBannedTeam changes only the record in memory, and does nothing (logged)
// before the first fetch.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Lifecycle.h"
#include "teams/state/TeamGeneralServerData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerStorageManager;
}

namespace tilvane::teams {

struct TeamConfig;

class TeamStorageManager : public di::IInitializable {
 public:
  static constexpr const char* Collection = "team";
  static constexpr const char* Key = "general_data";
  static constexpr int DefaultRequestMonthsBack = 5;

  void Inject(di::Injector& in);
  void Initialize() override;

  virtual void FetchTeamData();
  void WriteTeamData(TeamGeneralServerData teamGeneralServerData, std::function<void()> onSuccess,
                     std::function<void()> onFail);
  virtual bool HasFetchedTeamData() const { return _hasFetchedTeamData; }
  // The record as last read or written; the default record before the first read.
  TeamGeneralServerData& GetTeamGeneralServerData() { return _teamGeneralServerData; }
  void AddBannedTeam(const std::string& teamId);

  // The record a player without one starts with, at the clock's local now.
  TeamGeneralServerData DefaultRecord() const;
  static std::string ToText(const TeamGeneralServerData& record);
  // None, with the problem, for a text that is not such a record.
  static std::optional<TeamGeneralServerData> FromText(const std::string& text, std::string* problem = nullptr);

 private:
  server::ServerStorageManager* _serverStorageManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  bool _hasFetchedTeamData = false;
  TeamGeneralServerData _teamGeneralServerData;
  std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace tilvane::teams
