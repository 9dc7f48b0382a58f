// Reading the authored configuration records. Records are JSON files under assets/config/app; a field that
// is missing keeps the record's default. A file that is missing or not JSON, or an enumeration value that
// the game does not know, is a clear error naming the file and the field: the game cannot start on a broken
// build configuration. Secrets are taken from assets/settings (or the environment), never from these files.
#pragma once
#include <string_view>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/IAPConfig.h"
#include "app/config/Prefabs.h"
#include "app/config/SecurityConfig.h"

namespace tilvane::app {

struct ConfigAssets {
  static constexpr std::string_view BuildConfigsPath = "config/app/BuildConfigs.json";
  static constexpr std::string_view ConfigsContainerPath = "config/app/ConfigsContainer.json";
  static constexpr std::string_view IAPConfigPath = "config/app/IAPConfig.json";
  static constexpr std::string_view PrefabsPath = "config/app/Prefabs.json";

  static BuildConfigs LoadBuildConfigs(std::string_view path = BuildConfigsPath);
  static ConfigsContainer LoadConfigsContainer(std::string_view path = ConfigsContainerPath);
  static IAPConfig LoadIAPConfig(std::string_view path = IAPConfigPath);
  static IAPPrefabs LoadIAPPrefabs(std::string_view path = PrefabsPath);
  static AudioPrefabs LoadAudioPrefabs(std::string_view path = PrefabsPath);
  static UIPrefabs LoadUIPrefabs(std::string_view path = PrefabsPath);
  // From settings/security.json; every key part must be present.
  static SecurityConfig LoadSecurityConfig();
};

}  // namespace tilvane::app
