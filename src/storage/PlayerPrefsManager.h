// Owner of the player's saved data objects. Built once for the whole process; it builds the data
// objects as soon as it is made (when the container injects it), so player data exists before any
// manager initialises.
//
// Each data object is a public field named after its class; a reset of all data replaces them, and the
// replaced objects stay alive (unused) until the store goes, so a holder of an old one never dangles.
// Adding a data object: one class (see DatabaseModel.h), one field here and one line in the table of
// ReadData, in its place in the order.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct SecurityConfig;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::storage {

class AdNetworkData;
class AnalyticsClientSideData;
class AnalyticsData;
class CacheManagerData;
class ClanData;
class ClanTournamentEventData;
class CoreGameData;
class DatabaseModelBase;
class DDAData;
class FashionData;
class FriendsData;
class GameData;
class InstantShowDownData;
class IServerStorage;
class KnightRaceData;
class LavaQuestData;
class LiveOpsData;
class MedalRaceData;
class MetaGameData;
class MiniGameData;
class MonetizationEventsData;
class NetworkData;
class NewMissionData;
class NewSquidGameData;
class NLData;
class OfferData;
class ProgressionEventsData;
class ReferralData;
class ResourcesData;
class RewardData;
class RewardPassData;
class SeasonPassData;
class SecurePlayerPrefs;
class SettingsData;
class SpaceRaceData;
class SponsoringData;
class SquidGameData;
class SuperBallData;
class TasksData;
class TeamData;
class UserData;
class WardrobeData;

class PlayerPrefsManager : public di::IInitializable {
 public:
  // A read of the server copy that fails this many times because the copy is not a JSON object gives up.
  static constexpr int MaxUnreadableServerCopyAttempts = 3;
  // Pause between two attempts of a failed read.
  static constexpr double RetryDelaySeconds = 0.1;

  // Made by the container: Inject then builds the data.
  PlayerPrefsManager();
  // Made directly (tools, tests, benchmarks). Without a store the manager keeps one of its own; without a
  // storage service the objects are never mirrored.
  PlayerPrefsManager(const app::SecurityConfig& securityConfig, IServerStorage* serverStorageManager,
                     SecurePlayerPrefs* securePlayerPrefs = nullptr);
  ~PlayerPrefsManager() override;
  PlayerPrefsManager(const PlayerPrefsManager&) = delete;
  PlayerPrefsManager& operator=(const PlayerPrefsManager&) = delete;

  // Receives the security settings, and when bound the store and the server storage service, then
  // initialises the store and builds the data objects.
  void Inject(di::Injector& in);
  void Initialize() override {}

  SecurePlayerPrefs& GetSecurePlayerPrefs() { return *_securePlayerPrefs; }
  // The server storage service the objects are mirrored through; none when none is bound.
  IServerStorage* GetServerStorageManager() const { return _serverStorageManager; }

  // Builds every data object, in table order, from what the device holds (or with its defaults).
  void ReadData();

  // Reads every bulk object's server copy (the server copy wins whole), all at once; completes when every
  // read has. Errors are retried every RetryDelaySeconds without limit, but a copy that is not a JSON
  // object is given up after MaxUnreadableServerCopyAttempts: that object keeps its local model and its
  // server writes are held until a later read succeeds.
  async::Task<> ReadAllDataFromServer(std::function<void()> onComplete = {});
  // Queues a server write of every bulk object; completes when every write has been handed over.
  async::Task<> SaveAllDataToServer(std::function<void()> onComplete = {});

  // Deletes every entry of the device store but the per-install number (so what is written afterwards
  // still reads on the next start). The objects in memory are not touched.
  void ClearAllData();
  // ClearAllData, then new data objects with their defaults.
  void ResetAllData();

  // Runs the action until it succeeds, pausing RetryDelaySeconds after each error. A cancellation ends the
  // wait. An UnreadableDataError is final after MaxUnreadableServerCopyAttempts: `onUnreadable` then runs
  // and the task completes.
  async::Task<> KeepRetryingOnException(std::function<async::Task<>()> action,
                                        std::function<void()> onUnreadable = {});

  // The data objects in table order, and whether each takes part in read-all and save-all.
  struct DataObjectEntry {
    DatabaseModelBase* data;
    bool bulk;
  };
  const std::vector<DataObjectEntry>& DataObjects() const { return _dataObjects; }

  // The data objects, in table order.
  storage::UserData* UserData = nullptr;
  storage::CacheManagerData* CacheManagerData = nullptr;
  storage::CoreGameData* CoreGameData = nullptr;
  storage::MiniGameData* MiniGameData = nullptr;
  storage::ResourcesData* ResourcesData = nullptr;
  storage::SettingsData* SettingsData = nullptr;
  storage::AnalyticsData* AnalyticsData = nullptr;
  storage::GameData* GameData = nullptr;
  storage::NetworkData* NetworkData = nullptr;
  storage::RewardData* RewardData = nullptr;
  storage::AdNetworkData* AdNetworkData = nullptr;
  storage::LiveOpsData* LiveOpsData = nullptr;
  storage::ProgressionEventsData* ProgressionEventsData = nullptr;
  storage::TasksData* TasksData = nullptr;
  storage::MetaGameData* MetaGameData = nullptr;
  storage::MonetizationEventsData* MonetizationEventsData = nullptr;
  storage::NLData* NLData = nullptr;
  storage::SeasonPassData* SeasonPassData = nullptr;
  storage::RewardPassData* RewardPassData = nullptr;
  storage::ClanData* ClanData = nullptr;
  storage::AnalyticsClientSideData* AnalyticsClientSideData = nullptr;
  storage::ClanTournamentEventData* ClanTournamentEventData = nullptr;
  storage::ReferralData* ReferralData = nullptr;
  storage::SquidGameData* SquidGameData = nullptr;
  storage::NewSquidGameData* NewSquidGameData = nullptr;
  storage::NewMissionData* NewMissionData = nullptr;
  storage::MedalRaceData* MedalRaceData = nullptr;
  storage::FriendsData* FriendsData = nullptr;
  storage::FashionData* FashionData = nullptr;
  storage::DDAData* DDAData = nullptr;
  storage::TeamData* TeamData = nullptr;
  storage::WardrobeData* WardrobeData = nullptr;
  storage::KnightRaceData* KnightRaceData = nullptr;
  storage::OfferData* OfferData = nullptr;
  storage::InstantShowDownData* InstantShowDownData = nullptr;
  storage::SponsoringData* SponsoringData = nullptr;
  storage::SpaceRaceData* SpaceRaceData = nullptr;
  storage::SuperBallData* SuperBallData = nullptr;
  storage::LavaQuestData* LavaQuestData = nullptr;

 private:
  void Start(const app::SecurityConfig& securityConfig);
  template <class TData>
  void Build(TData*& field, std::string_view key, bool syncWithServer, bool syncWithServerInGuestMode, bool bulk);

  const app::SecurityConfig* _securityConfig = nullptr;
  SecurePlayerPrefs* _securePlayerPrefs = nullptr;
  std::unique_ptr<SecurePlayerPrefs> _ownSecurePlayerPrefs;
  IServerStorage* _serverStorageManager = nullptr;
  std::string _installNumberEntry;  // the entry name of the per-install number (not a secret)

  std::vector<DataObjectEntry> _dataObjects;
  std::vector<std::unique_ptr<DatabaseModelBase>> _owned;
  // Objects replaced by a reset: kept so that their holders never point at freed memory.
  std::vector<std::unique_ptr<DatabaseModelBase>> _retired;
};

}  // namespace tilvane::storage
