// The board's authored configuration records as JSON files under assets/config/board. Bad input throws
// AssetLoadError naming the file and the field.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "board/model/data/AssetPaths.h"

namespace tilvane::board {

class BoardConfigLoader {
 public:
  static constexpr std::string_view GeneralConfigPath = "config\\board\\GeneralConfig";
  static constexpr std::string_view LayoutsConfigPath = "config\\board\\LayoutsConfig";
  static constexpr std::string_view DesignParametersPath = "config\\board\\DesignParameters";
  static constexpr std::string_view AnimationsConfigPath = "config\\board\\AnimationsConfig";
  static constexpr std::string_view CoreGamePrefabsPath = "config\\board\\CoreGamePrefabs";
  static constexpr std::string_view ItemsPath = "config\\board\\Items";

  // T is one of GeneralConfig, LayoutsConfig, DesignParameters, AnimationsConfig, CoreGamePrefabs and
  // ItemCatalogueAsset. Durations, delays and thresholds may not be negative.
  template <class T>
  static T Parse(std::string_view text, const std::string& sourceName);
  template <class T>
  static T Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot = AssetPaths::AssetsRoot());
  template <class T>
  static std::string ToJson(const T& record);
};

}  // namespace tilvane::board
