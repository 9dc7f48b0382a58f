/*
 * Counts the stars collected during the event and turns the stored total into a package of one
 * bundle. CurrentBundleIndex picks the bundle and, once the event runs, stores the choice under
 * the event's number. PackageIndexFor maps a star total to a package, and comparing its results
 * for two totals tells whether a new package was reached. The injected services are optional, so
 * they are checked for null before use.
 */
#include "economy/shop/ProgressiveDiscountManager.h"

#include "app/config/ProgressiveDiscountedPackagesConfigs.h"
#include "economy/shop/ISquidGameMissions.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "storage/LiveOpsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {

void ProgressiveDiscountManager::Inject(di::Injector& in) {
  in.Optional(_playerPrefsManager).Optional(_configs).Optional(_squidGameMissions).Optional(_shopManager);
}

void ProgressiveDiscountManager::Initialize() {}
void ProgressiveDiscountManager::Tick() {}

bool ProgressiveDiscountManager::CheckEventActivation() {
  // The flag alone is enough, even without stored data; otherwise the stored client record
  // decides.
  if (IsActive) return true;
  return _playerPrefsManager != nullptr && _playerPrefsManager->LiveOpsData &&
         _playerPrefsManager->LiveOpsData->ProgressiveDiscountLiveEventClientData().isActive;
}

int ProgressiveDiscountManager::LastEventNumber() const {
  if (_playerPrefsManager == nullptr || !_playerPrefsManager->LiveOpsData) return 0;
  return _playerPrefsManager->LiveOpsData->ProgressiveDiscountLiveEventClientData().lastEventNumber;
}

void ProgressiveDiscountManager::ActiveEventByDebugger(const live_events::LiveEventServerData& record,
                                                       const std::map<std::string, std::string>&) {
  // A record without a positive start and end is ignored and the stored one stays.
  if (record.startTime <= 0 || record.endTime <= 0) return;
  if (_playerPrefsManager == nullptr || !_playerPrefsManager->LiveOpsData) return;
  _playerPrefsManager->LiveOpsData->SetProgressiveDiscountLiveEventServerData(record);
}

int ProgressiveDiscountManager::CurrentBundleIndex() const {
  if (_configs == nullptr || _configs->bundles.empty()) return -1;
  const int count = static_cast<int>(_configs->bundles.size());
  storage::LiveOpsData* data = _playerPrefsManager != nullptr ? _playerPrefsManager->LiveOpsData : nullptr;
  const int eventNumber = data != nullptr ? data->ProgressiveDiscountLiveEventClientData().lastEventNumber : 0;
  if (data != nullptr) {
    const int kept = data->ProgressiveDiscountBundleIndex(eventNumber);
    // A kept index counts only while it fits the present configuration: with 3 bundles, a kept 3
    // is passed over and the choice is made again.
    if (kept >= 0 && kept < count) return kept;
  }
  int index = 0;
  if (_shopManager != nullptr) {
    const auto* chosen = _shopManager->GetSegmentPackage(_configs->foreignFormulaFactors, _configs->formulaFactors,
                                                         _configs->bundles);
    // The subtraction gives the index only if the chosen pointer is an element of this same
    // vector, so the bundles must be handed over by reference and not as a copy.
    if (chosen != nullptr) index = static_cast<int>(chosen - _configs->bundles.data());
  }
  // Kept only once the event runs: before it, the player's segment may still change.
  if (data != nullptr && (IsActive || data->ProgressiveDiscountLiveEventClientData().isActive))
    data->SetProgressiveDiscountBundle(eventNumber, index);
  return index;
}

const app::ProgressiveDiscountedPackagesBundle* ProgressiveDiscountManager::CurrentBundle() const {
  const int index = CurrentBundleIndex();
  return index >= 0 ? &_configs->bundles[static_cast<std::size_t>(index)] : nullptr;
}

// The last package whose star count is reached wins, which relies on packages being listed by
// rising StarCount. With counts 10 and 30, 5 stars give -1, 12 give 0 and 35 give 1.
int ProgressiveDiscountManager::PackageIndexFor(const app::ProgressiveDiscountedPackagesBundle& bundle, int stars) {
  int index = -1;
  for (std::size_t i = 0; i < bundle.packages.size(); ++i)
    if (stars >= bundle.packages[i].StarCount) index = static_cast<int>(i);
  return index;
}

// Compares packages, not stars: with counts 10 and 30 and 12 stars last shown, a total of 25 is
// still package 0, while 35 is package 1 and gives true.
bool ProgressiveDiscountManager::IsNewProgressivePackageReached() const {
  const app::ProgressiveDiscountedPackagesBundle* bundle = CurrentBundle();
  if (bundle == nullptr || _playerPrefsManager == nullptr || !_playerPrefsManager->LiveOpsData) return false;
  const storage::LiveOpsData& data = *_playerPrefsManager->LiveOpsData;
  return PackageIndexFor(*bundle, data.ProgressiveDiscountTotalCollectedStars()) !=
         PackageIndexFor(*bundle, data.ProgressiveDiscountPresentationLastShownTotalCollectedStars());
}

// Copies the collected total to the last shown one, so IsNewProgressivePackageReached gives false
// until a further package is reached.
void ProgressiveDiscountManager::MarkPresented() {
  if (_playerPrefsManager == nullptr || !_playerPrefsManager->LiveOpsData) return;
  storage::LiveOpsData& data = *_playerPrefsManager->LiveOpsData;
  data.SetProgressiveDiscountPresentationLastShownTotalCollectedStars(data.ProgressiveDiscountTotalCollectedStars());
}

void ProgressiveDiscountManager::IncreaseCollectedStars(int count) {
  if (count <= 0 || !CheckEventActivation()) return;
  // Raised before the storage check, so this counter grows even when there is no stored data.
  CollectedStars += count;
  if (_playerPrefsManager == nullptr || !_playerPrefsManager->LiveOpsData) return;
  storage::LiveOpsData& data = *_playerPrefsManager->LiveOpsData;
  const app::ProgressiveDiscountedPackagesBundle* bundle = CurrentBundle();
  // The old total is read before the write because the step check below compares the packages
  // before and after.
  const int before = data.ProgressiveDiscountTotalCollectedStars();
  data.SetProgressiveDiscountTotalCollectedStars(before + count);
  if (bundle != nullptr && _squidGameMissions != nullptr &&
      PackageIndexFor(*bundle, before + count) != PackageIndexFor(*bundle, before))
    _squidGameMissions->CountProgressiveDiscountStep();
}

}  // namespace tilvane::economy
