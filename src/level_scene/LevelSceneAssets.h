// Authored records (difficulty models, generation limits, the sprite table, the economy's configurations) as
// JSON files found by resource path below the assets folder. A record lists its fields as the saved records do
// (storage/RecordText.h); fields missing from a file keep their defaults. A file that is missing or is not a
// JSON object throws board::AssetLoadError naming it.
#pragma once
#include <filesystem>
#include <string_view>

#include "board/model/data/AssetPaths.h"

namespace tilvane::level {

class LevelSceneAssets {
 public:
  // Defined for DDAConfigs, DifficultyAdjustmentConfigs and Sprites; sources that read other records include
  // LevelSceneAssetsImpl.h.
  template <class T>
  static T Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot = board::AssetPaths::AssetsRoot());
};

}  // namespace tilvane::level
