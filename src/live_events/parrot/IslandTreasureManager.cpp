/*
 * Looks up the treasure for the player's current level, grants its rewards and records that level
 * as the last one unlocked. OpenTreasure leaves the public flags and the current treasure as they
 * are; ResetTreasureData is what clears them.
 */
#include "live_events/parrot/IslandTreasureManager.h"

#include "app/config/ShopPackages.h"
#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void IslandTreasureManager::Inject(di::Injector& in) {
  in.Optional(_shopPackages).Optional(_playerPrefsManager).Optional(_resourceManager);
}

void IslandTreasureManager::Initialize() { CheckTreasureActivation(); }

void IslandTreasureManager::CheckTreasureActivation() {
  IsActiveAtMap = false;
  IsActiveAtLevel = false;
  ShouldUnlockCurrentTreasure = false;
}

int IslandTreasureManager::CurrentLevel() const {
  // Without saved core data the level is 0, and that 0 is what the treasure lookup and the unlock
  // record then use.
  return _playerPrefsManager && _playerPrefsManager->CoreGameData ? _playerPrefsManager->CoreGameData->CurrentLevel()
                                                                  : 0;
}

const app::IslandTreasureData* IslandTreasureManager::GetCurrentTreasureData() const {
  return _shopPackages ? _shopPackages->GetIslandTreasure(CurrentLevel()) : nullptr;
}

void IslandTreasureManager::OpenTreasure() {
  // The flags promise a current treasure; one raised without it opens the level's own treasure, if any.
  const app::IslandTreasureData* treasure = CurrentTreasureData ? CurrentTreasureData : GetCurrentTreasureData();
  if (treasure && _resourceManager) _resourceManager->GrantItems(treasure->RewardItems);
  // Records the player's level at the moment of opening, not a level read from the treasure.
  if (_playerPrefsManager && _playerPrefsManager->GameData)
    _playerPrefsManager->GameData->SetLastUnlockedIslandTreasureLevelNumber(CurrentLevel());
}

void IslandTreasureManager::ResetTreasureData() {
  ShouldUnlockCurrentTreasure = false;
  IsActiveAtMap = false;
  IsActiveAtLevel = false;
  // Once this is cleared, OpenTreasure goes back to looking the treasure up by level.
  CurrentTreasureData = nullptr;
}

}  // namespace tilvane::live_events
