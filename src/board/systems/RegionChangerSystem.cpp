#include "board/systems/RegionChangerSystem.h"

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

void RegionChangerSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_sessionDataContainer);
}

void RegionChangerSystem::UpdateRegionData(std::int32_t regionIndex) {
  auto& levelData = _sessionDataContainer->GetData<LevelData>();
  levelData.CurrentRegionIndex = regionIndex;
  levelData.CurrentRegion = nullptr;
  for (const Region& region : _levelModel->regions)
    if (region.index == regionIndex) levelData.CurrentRegion = &region;
  SlotContainer->UpdateRegionSlots();
}

void RegionChangerSystem::OnRegionChanged() {
  auto& levelData = _sessionDataContainer->GetData<LevelData>();
  _sessionDataContainer->GetData<GameplayEventsData>().OnRegionChange.Invoke(levelData.CurrentRegion);
}

}  // namespace tilvane::board
