/*
 * Builds and owns the game's stored data objects and runs the operations that span them. Start
 * prepares the encrypted store, then ReadData constructs each object on top of it and records it
 * in a list with a bulk flag. Reading from and saving to the server walk that list and skip
 * entries without the flag. A reset clears the device entries except those of the per-install key,
 * then builds a fresh set of objects, so pointers to the earlier ones no longer show current data.
 */
#include "storage/PlayerPrefsManager.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "app/config/PlayerPrefsKeys.h"
#include "app/config/SecurityConfig.h"
#include "app/services/LogHelper.h"
#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Injector.h"
#include "storage/AdNetworkData.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/AnalyticsData.h"
#include "storage/CacheManagerData.h"
#include "storage/ClanData.h"
#include "storage/ClanTournamentEventData.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/FashionData.h"
#include "storage/FriendsData.h"
#include "storage/GameData.h"
#include "storage/InstantShowDownData.h"
#include "storage/IServerStorage.h"
#include "storage/KnightRaceData.h"
#include "storage/LavaQuestData.h"
#include "storage/LiveOpsData.h"
#include "storage/MedalRaceData.h"
#include "storage/MetaGameData.h"
#include "storage/MiniGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/NetworkData.h"
#include "storage/NewMissionData.h"
#include "storage/NewSquidGameData.h"
#include "storage/NLData.h"
#include "storage/OfferData.h"
#include "storage/ProgressionEventsData.h"
#include "storage/ReferralData.h"
#include "storage/ResourcesData.h"
#include "storage/RewardData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/SettingsData.h"
#include "storage/SpaceRaceData.h"
#include "storage/SponsoringData.h"
#include "storage/SquidGameData.h"
#include "storage/SuperBallData.h"
#include "storage/TasksData.h"
#include "storage/TeamData.h"
#include "storage/UnreadableDataError.h"
#include "storage/UserData.h"
#include "storage/WardrobeData.h"

namespace tilvane::storage {

using Keys = app::PlayerPrefsKeys;

// Builds no data objects; Inject has to run before the data fields are used.
PlayerPrefsManager::PlayerPrefsManager() = default;

PlayerPrefsManager::PlayerPrefsManager(const app::SecurityConfig& securityConfig, IServerStorage* serverStorageManager,
                                       SecurePlayerPrefs* securePlayerPrefs)
    : _securityConfig(&securityConfig), _securePlayerPrefs(securePlayerPrefs), _serverStorageManager(serverStorageManager) {
  // The members are set by the initializer list first, because Start tests the store pointer and
  // Build passes the server pointer on.
  Start(securityConfig);
}

PlayerPrefsManager::~PlayerPrefsManager() = default;

void PlayerPrefsManager::Inject(di::Injector& in) {
  // The store and the server storage may be absent, but the security configuration is required:
  // the next line dereferences it.
  in(_securityConfig).Optional(_securePlayerPrefs).Optional(_serverStorageManager);
  Start(*_securityConfig);
}

// The order matters: a store must exist, then be initialized with the configuration, and only then
// can ReadData build objects that use it.
void PlayerPrefsManager::Start(const app::SecurityConfig& securityConfig) {
  if (_securePlayerPrefs == nullptr) {
    // With no store supplied, the manager makes and owns one; the raw pointer is then used the
    // same way in both cases.
    _ownSecurePlayerPrefs = std::make_unique<SecurePlayerPrefs>();
    _securePlayerPrefs = _ownSecurePlayerPrefs.get();
  }
  // Kept for ClearAllData, which needs the name to find the entries it must carry over.
  _installNumberEntry = securityConfig.PlayerPrefsEncryptRandomKeyName;
  _securePlayerPrefs->Initialize(securityConfig);
  ReadData();
}

// Constructs one data object, points the given field at it, lists it for the bulk operations and
// takes ownership. The two sync flags go to the object itself, while bulk stays in this manager's
// list.
template <class TData>
void PlayerPrefsManager::Build(TData*& field, std::string_view key, bool syncWithServer,
                               bool syncWithServerInGuestMode, bool bulk) {
  auto data = std::make_unique<TData>(std::string(key), *_securePlayerPrefs, _serverStorageManager, syncWithServer,
                                      syncWithServerInGuestMode);
  field = data.get();
  _dataObjects.push_back({data.get(), bulk});
  // Moving the unique_ptr does not move the object, so the raw pointers stored just above stay
  // valid.
  _owned.push_back(std::move(data));
}

void PlayerPrefsManager::ReadData() {
  // Old objects are set aside instead of destroyed, because raw pointers to them may still be
  // held, for instance by a server read that is waiting to retry. Each further call adds another
  // set to the retired ones.
  for (auto& data : _owned) _retired.push_back(std::move(data));
  _owned.clear();
  _dataObjects.clear();

  // The objects in the order they are built; the order is also that of the bulk server operations.
  //    field                    key                            mirrored  guest  bulk
  Build(UserData,                Keys::UserData,                false,    false, true);
  Build(CacheManagerData,        Keys::CacheManagerData,        false,    false, true);
  // Mirrored for guests too. MiniGameData below has the guest flag off, so it is mirrored only for
  // accounts that are not guests.
  Build(CoreGameData,            Keys::CoreGameData,            true,     true,  true);
  Build(MiniGameData,            Keys::MiniGameData,            true,     false, true);
  Build(ResourcesData,           Keys::ResourcesData,           true,     true,  true);
  Build(SettingsData,            Keys::SettingsData,            true,     false, true);
  Build(AnalyticsData,           Keys::AnalyticsData,           true,     true,  true);
  Build(GameData,                Keys::GameData,                true,     false, true);
  Build(NetworkData,             Keys::NetworkData,             false,    false, true);
  Build(RewardData,              Keys::RewardData,              true,     false, true);
  Build(AdNetworkData,           Keys::AdNetworkData,           false,    false, true);
  Build(LiveOpsData,             Keys::LiveOpsData,             true,     false, true);
  Build(ProgressionEventsData,   Keys::ProgressionEventsData,   true,     false, true);
  Build(TasksData,               Keys::TasksData,               true,     true,  true);
  Build(MetaGameData,            Keys::MetaGameData,            true,     true,  true);
  Build(MonetizationEventsData,  Keys::MonetizationEventsData,  true,     false, true);
  Build(NLData,                  Keys::NLData,                  true,     false, true);
  Build(SeasonPassData,          Keys::SeasonPassData,          true,     false, true);
  Build(RewardPassData,          Keys::RewardPassData,          true,     false, true);
  Build(ClanData,                Keys::ClanData,                true,     false, true);
  Build(AnalyticsClientSideData, Keys::AnalyticsClientSideData, false,    false, false);
  Build(ClanTournamentEventData, Keys::ClanTournamentEventData, true,     false, true);
  Build(ReferralData,            Keys::ReferralData,            true,     false, true);
  Build(SquidGameData,           Keys::SquidGameData,           true,     false, true);
  // Mirrored but not bulk: the object gets the server storage for its own saves, yet
  // ReadAllDataFromServer and SaveAllDataToServer pass it by.
  Build(NewSquidGameData,        Keys::NewSquidGameData,        true,     false, false);
  Build(NewMissionData,          Keys::NewMissionData,          true,     false, false);
  Build(MedalRaceData,           Keys::MedalRaceData,           true,     false, true);
  Build(FriendsData,             Keys::FriendsData,             true,     false, true);
  Build(FashionData,             Keys::FashionData,             true,     false, true);
  Build(DDAData,                 Keys::DDAData,                 true,     false, true);
  Build(TeamData,                Keys::TeamData,                false,    false, false);
  Build(WardrobeData,            Keys::WardrobeData,            true,     false, true);
  Build(KnightRaceData,          Keys::KnightRaceData,          true,     false, false);
  Build(OfferData,               Keys::OfferData,               true,     false, true);
  Build(InstantShowDownData,     Keys::InstantShowDownData,     true,     false, true);
  Build(SponsoringData,          Keys::SponsoringData,          true,     false, true);
  Build(SpaceRaceData,           Keys::SpaceRaceData,           true,     false, false);
  Build(SuperBallData,           Keys::SuperBallData,           true,     false, true);
  Build(LavaQuestData,           Keys::LavaQuestData,           true,     false, true);
}

// Runs the action until it succeeds, is cancelled or has met too many unreadable copies. Both
// functions are taken by value so that they live in the coroutine's frame; references could dangle
// once the caller moves on while this waits.
async::Task<> PlayerPrefsManager::KeepRetryingOnException(std::function<async::Task<>()> action,
                                                          std::function<void()> onUnreadable) {
  // Counts unreadable copies only, and other failures do not reset it: unreadable, failed
  // connection, unreadable makes two. Other failures have no limit and are retried until one of
  // the exits is reached.
  int unreadable = 0;
  for (;;) {
    try {
      co_await action();
      co_return;
    } catch (const async::OperationCanceledException&) {
      // Without this handler the catch-all below would swallow the cancellation and the loop would
      // go on retrying.
      throw;
    } catch (const UnreadableDataError&) {
      // Reading the same text again rarely helps: a copy that keeps failing is taken as final.
      if (++unreadable >= MaxUnreadableServerCopyAttempts) {
        // Giving up ends the task normally, so the awaiting caller sees no difference from a
        // successful read; this callback is the only sign of it.
        if (onUnreadable) onUnreadable();
        co_return;
      }
    } catch (...) {
      // A failed read is tried again; the storage service itself waits for the connection.
    }
    // Placed after the handlers because C++ does not allow co_await inside a catch block.
    co_await async::DelayRealtime(RetryDelaySeconds);
  }
}

// Reads the bulk objects from the server, each with its own retry loop, and reports completion
// when every loop has ended, including those that gave up on an unreadable copy.
async::Task<> PlayerPrefsManager::ReadAllDataFromServer(std::function<void()> onComplete) {
  std::vector<async::Task<>> reads;
  for (const DataObjectEntry& entry : _dataObjects) {
    if (!entry.bulk) continue;
    // The lambdas capture this pointer, not the list entry: ReadData clears the list, and a
    // reference to an entry would then dangle during a retry.
    DatabaseModelBase* data = entry.data;
    reads.push_back(KeepRetryingOnException([data] { return data->ReadDataFromServer(); },
                                            [data] {
                                              // Resetting would lose the local model, and its next save
                                              // would then overwrite the server copy as well.
                                              app::LogHelper::WriteWarning(
                                                  "[PlayerPrefsManager]: The server copy of " + data->Key() +
                                                  " could not be read; the local data is kept and not written "
                                                  "to the server until a read succeeds.");
                                              data->HoldServerWrites();
                                            }));
  }
  // Awaited in build order. A cancelled read throws out of this loop, and onComplete is then not
  // called.
  for (auto& read : reads) co_await read;
  if (onComplete) onComplete();
}

// Unlike the reads, the writes have no retry here: an exception from one passes to the caller at
// its await and onComplete does not run.
async::Task<> PlayerPrefsManager::SaveAllDataToServer(std::function<void()> onComplete) {
  std::vector<async::Task<>> writes;
  for (const DataObjectEntry& entry : _dataObjects)
    if (entry.bulk) writes.push_back(entry.data->SaveDataToServer());
  for (auto& write : writes) co_await write;
  if (onComplete) onComplete();
}

// Clears the device entries only. The data objects in memory keep their values, so a later save
// from one would write them back; ResetAllData also replaces the objects.
void PlayerPrefsManager::ClearAllData() {
  using device::PlayerPrefs;
  const std::string& name = _installNumberEntry;
  const std::string checkName = name + std::string(SecurePlayerPrefs::EncryptionCheckSuffix);
  const std::string usedKeyName = name + std::string(SecurePlayerPrefs::UsedKeySuffix);
  const std::string pendingName = name + std::string(SecurePlayerPrefs::PendingSuffix);

  // The raw entries, each with its own type, so that the per-install key stays valid after the clear (with
  // the copy of a write that was cut short, when there is one).
  std::optional<std::string> number;
  std::optional<std::string> check;
  std::optional<int> usedKey;
  std::optional<std::string> pending;
  // Presence is tested first so that an entry that did not exist is not created by the restore,
  // and one stored as empty text is still put back.
  if (PlayerPrefs::HasKey(name)) number = PlayerPrefs::GetString(name);
  if (PlayerPrefs::HasKey(checkName)) check = PlayerPrefs::GetString(checkName);
  if (PlayerPrefs::HasKey(usedKeyName)) usedKey = PlayerPrefs::GetInt(usedKeyName);
  if (PlayerPrefs::HasKey(pendingName)) pending = PlayerPrefs::GetString(pendingName);

  // Removes every entry, not just those of the data objects, so the reads above have to come
  // before it.
  PlayerPrefs::DeleteAll();
  if (number) PlayerPrefs::SetString(name, *number);
  if (check) PlayerPrefs::SetString(checkName, *check);
  if (usedKey) PlayerPrefs::SetInt(usedKeyName, *usedKey);
  if (pending) PlayerPrefs::SetString(pendingName, *pending);
  // Called once, after the last kept entry is back, so that the cleared state is not saved without
  // the key entries.
  PlayerPrefs::Save();
}

void PlayerPrefsManager::ResetAllData() {
  // Has to come before ReadData; otherwise the new objects would be built while the old entries
  // were still stored.
  ClearAllData();
  ReadData();
}

}  // namespace tilvane::storage
