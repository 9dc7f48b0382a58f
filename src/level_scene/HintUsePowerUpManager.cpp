/*
 * Checks whether a free power-up may be offered, grants it, and tracks one that must be taken
 * back. The type owed is kept in saved data, while the selection and the lock live in the
 * pre-level data. Granting sets these, OnPowerUpPlayed clears a matching debt without touching the
 * stock, and CheckRetrieveUnUsedPowerUp removes the item and clears the debt. The grant also
 * writes the date, day count and lose count that the condition reads next time.
 */
#include "level_scene/HintUsePowerUpManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/DesignConfigs.h"
#include "app/config/CohortEntities.h"
#include "storage/IPlayerCohort.h"
#include "app/services/PreLevelData.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::level {

using app::PowerUpType;

void HintUsePowerUpManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_designConfigs)(_preLevelData).Optional(_cohortManager);
}

void HintUsePowerUpManager::Initialize() { CheckRetrieveUnUsedPowerUp(); }

const app::HintPowerUpCohort& HintUsePowerUpManager::CurrentCohort() {
  // The cohort is resolved once and its row's address kept, so a later change of cohort is not
  // noticed, and the configuration's list must stay in place while this object is in use.
  if (_currentCohort == nullptr) {
    const std::string cohort = _cohortManager != nullptr ? _cohortManager->GetCohort() : std::string();
    _currentCohort = &app::GetCohortEntity(_designConfigs->hintUsePowerUpCohorts, cohort, "DesignConfigs.hintUsePowerUpCohorts");
  }
  return *_currentCohort;
}

// The segment is not cached, unlike the cohort, so a new level or purchase takes effect on the
// next call.
const HintUsePowerUpManager::SegmentConfig& HintUsePowerUpManager::GetSegmentConfig() {
  const app::HintPowerUpCohort& cohort = CurrentCohort();
  const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
  const int purchases = _playerPrefsManager->AnalyticsData->UserPurchaseAmount();
  const app::HintUsePowerUpSegment* segment = cohort.GetSegment(level, purchases);
  if (segment == nullptr) {
    throw std::runtime_error("DesignConfigs.hintUsePowerUpCohorts: cohort \"" + cohort.cohort +
                             "\" has no hintUsePowerUpSegments");
  }
  return *segment;
}

app::PowerUpType HintUsePowerUpManager::GetPowerUpReward() {
  // The configuration's enumeration has the same values as the saved one.
  return static_cast<app::PowerUpType>(GetSegmentConfig().powerUpType);
}

bool HintUsePowerUpManager::HasHintUsePowerUpCondition(app::CoreLevelContext context) {
  if (context != app::CoreLevelContext::Main) return false;
  const SegmentConfig& segment = GetSegmentConfig();
  if (_playerPrefsManager->ResourcesData->Coins() > segment.maxCoin) return false;
  if (_playerPrefsManager->MetaGameData->CurrentLoseCountForFreeUsePowerUp() < segment.loseCount) return false;

  storage::CoreGameData& core = *_playerPrefsManager->CoreGameData;
  storage::AdZoneData hint = core.HintUsePowerupData();
  // Both times are local before they are subtracted. The day is counted from the last grant, not
  // from midnight: after a grant at 23:00, 01:00 is still within it. Each grant restarts the wait,
  // so with a cap of 2 and grants at 10:00 and 20:00 the next is possible at 20:00 the following
  // day.
  const std::int64_t elapsed =
      app::DateTime::Now().Ticks - storage::BinaryDate::ToDateTime(hint.lastUsedTime).ToLocalTime().Ticks;
  const bool withinDay = elapsed < storage::BinaryDate::Day;
  if (withinDay) {
    if (hint.usedInADayCount >= segment.maxShowCountInDay) return false;
  } else {
    // Skipping a count that is already 0 keeps repeated checks from saving the same data again.
    if (hint.usedInADayCount != 0) {
      hint.usedInADayCount = 0;
      core.SetHintUsePowerupData(hint);
    }
    // The count is now 0, so only a cap of 0 or less can still refuse the hint.
    if (segment.maxShowCountInDay <= 0) return false;
  }
  // Searching with find avoids adding an entry to the map. A type that is absent counts as not
  // infinite.
  auto infinite = _preLevelData->HasInfinitePowerUp.find(static_cast<PowerUpType>(segment.powerUpType));
  return infinite == _preLevelData->HasInfinitePowerUp.end() || !infinite->second;
}

// Applying comes first: a type without a stock throws there, and then no use is recorded.
void HintUsePowerUpManager::GrantPowerUp() {
  ApplyPowerUpInNextPreLevelPopup();
  UpdateDataOnGrantPowerUp();
}

void HintUsePowerUpManager::ApplyPowerUpInNextPreLevelPopup() {
  const PowerUpType type = GetPowerUpReward();
  // With a stock of 0 one is added and noted as owed. With a stock of 3 nothing is added or owed,
  // and the player's own item is selected.
  if (PowerUpCount(type) < 1) {
    ChangePowerUpCount(type, 1);
    _playerPrefsManager->MetaGameData->SetRetrieveHintUseFreePowerUp(type);
  }
  _preLevelData->IsPowerUpSelected[type] = true;
  _preLevelData->LockFreeUseFreePowerUp = type;
}

void HintUsePowerUpManager::UpdateDataOnGrantPowerUp() {
  storage::CoreGameData& core = *_playerPrefsManager->CoreGameData;
  storage::AdZoneData hint = core.HintUsePowerupData();
  hint.lastUsedTime = storage::BinaryDate::LocalNow();
  // Continues from the stored count; the reset for a new day happens only in
  // HasHintUsePowerUpCondition, so that check belongs before a grant.
  hint.usedInADayCount += 1;
  core.SetHintUsePowerupData(hint);
  // Starting again from 0 means the segment's full number of losses is needed before the next
  // offer.
  _playerPrefsManager->MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(0);
}

void HintUsePowerUpManager::OnPowerUpPlayed(PowerUpType type) {
  storage::MetaGameData& meta = *_playerPrefsManager->MetaGameData;
  // Only a matching type settles the debt. Playing with another power-up leaves it owed, for
  // CheckRetrieveUnUsedPowerUp to collect.
  if (meta.RetrieveHintUseFreePowerUp() == type) meta.SetRetrieveHintUseFreePowerUp(PowerUpType::None);
  if (_preLevelData->LockFreeUseFreePowerUp == type) _preLevelData->LockFreeUseFreePowerUp = PowerUpType::None;
}

void HintUsePowerUpManager::CheckRetrieveUnUsedPowerUp() {
  storage::MetaGameData& meta = *_playerPrefsManager->MetaGameData;
  const PowerUpType owed = meta.RetrieveHintUseFreePowerUp();
  // The debt is cleared below, so a repeated call stops here and does not take a second item.
  if (owed == PowerUpType::None) return;
  ChangePowerUpCount(owed, -1);
  meta.SetRetrieveHintUseFreePowerUp(PowerUpType::None);
  _preLevelData->IsPowerUpSelected[owed] = false;
  _preLevelData->LockFreeUseFreePowerUp = PowerUpType::None;
}

int HintUsePowerUpManager::PowerUpCount(PowerUpType type) const {
  const storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  switch (type) {
    case PowerUpType::BombBlaster: return r.BombBlasterPowerUpCount();
    case PowerUpType::Rainbow: return r.RainbowPowerUpCount();
    case PowerUpType::DoubleRocket: return r.DoubleRocketPowerUpCount();
    default: throw std::out_of_range("powerUpType");
  }
}

// The stock is changed on the saved data itself: the wallet sits above the level scene, and a power-up's
// stock has no side effect beyond its data object.
void HintUsePowerUpManager::ChangePowerUpCount(PowerUpType type, int delta) {
  storage::ResourcesData& r = *_playerPrefsManager->ResourcesData;
  switch (type) {
    // The floor of 0 matters when taking back: a stock already at 0 stays there instead of going
    // negative.
    case PowerUpType::BombBlaster: r.SetBombBlasterPowerUpCount(std::max(0, r.BombBlasterPowerUpCount() + delta)); break;
    case PowerUpType::Rainbow: r.SetRainbowPowerUpCount(std::max(0, r.RainbowPowerUpCount() + delta)); break;
    case PowerUpType::DoubleRocket: r.SetDoubleRocketPowerUpCount(std::max(0, r.DoubleRocketPowerUpCount() + delta)); break;
    default: throw std::out_of_range("powerUpType");
  }
}

}  // namespace tilvane::level
