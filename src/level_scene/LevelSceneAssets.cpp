#include "level_scene/LevelSceneAssets.h"

#include <stdexcept>
#include <string>

#include "board/model/data/AssetLoadError.h"
#include "level_scene/DDAConfigs.h"
#include "level_scene/DifficultyAdjustmentConfigs.h"
#include "level_scene/Sprites.h"
#include "storage/RecordJson.h"

namespace tilvane::level {

template <class T>
T LevelSceneAssets::Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  std::filesystem::path file;
  try {
    file = board::AssetPaths::ResolveResourcePath(assetsRoot, resourcePath);
  } catch (const std::invalid_argument& e) {
    throw board::AssetLoadError(std::string(resourcePath), "", e.what());
  }
  const std::string source = file.string();
  const std::string text = board::AssetPaths::ReadText<board::AssetLoadError>(file, source);
  std::optional<T> record = storage::FromJsonText<T>(text);
  if (!record) throw board::AssetLoadError(source, "", "not a JSON object");
  return std::move(*record);
}

template DDAConfigs LevelSceneAssets::Load<DDAConfigs>(std::string_view, const std::filesystem::path&);
template DifficultyAdjustmentConfigs LevelSceneAssets::Load<DifficultyAdjustmentConfigs>(std::string_view,
                                                                                        const std::filesystem::path&);
template Sprites LevelSceneAssets::Load<Sprites>(std::string_view, const std::filesystem::path&);

}  // namespace tilvane::level
