// The level scene's authored records that are read by resource path below the assets folder (the difficulty
// models). A record lists its fields next to its type (platform/json/JsonRecord.h); a field that is missing
// keeps its default. A file that is missing or not a JSON object, a value of the wrong kind or an unknown
// enumeration number throws board::AssetLoadError naming the file and the field.
#pragma once
#include <filesystem>
#include <string_view>

#include "board/model/data/AssetPaths.h"

namespace tilvane::level {

class LevelSceneAssets {
 public:
  // Defined for DDAConfigs.
  template <class T>
  static T Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot = board::AssetPaths::AssetsRoot());
};

}  // namespace tilvane::level
