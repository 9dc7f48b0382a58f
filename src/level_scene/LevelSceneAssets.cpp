#include "level_scene/LevelSceneAssets.h"

#include "level_scene/DDAConfigs.h"
#include "level_scene/DifficultyAdjustmentConfigs.h"
#include "level_scene/LevelSceneAssetsImpl.h"
#include "level_scene/Sprites.h"

namespace tilvane::level {

template DDAConfigs LevelSceneAssets::Load<DDAConfigs>(std::string_view, const std::filesystem::path&);
template DifficultyAdjustmentConfigs LevelSceneAssets::Load<DifficultyAdjustmentConfigs>(std::string_view,
                                                                                        const std::filesystem::path&);
template Sprites LevelSceneAssets::Load<Sprites>(std::string_view, const std::filesystem::path&);

}  // namespace tilvane::level
