// Reading the authored configuration records. Records are JSON files under assets/config/app; a field that
// is missing keeps the record's default. A file that is missing or not JSON, or an enumeration value that
// the game does not know, is a clear error naming the file and the field: the game cannot start on a broken
// build configuration. Secrets are taken from assets/settings (or the environment), never from these files.
//
// Records that list their fields once (a static Fields(self, field)) are read by LoadRecord<T>: a value of
// the wrong kind, an unknown easing name or a negative animation duration names the file and the field.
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
  static constexpr std::string_view UIAnimationsConfigPath = "config/app/UIAnimationsConfig.json";
  static constexpr std::string_view UIConfigPath = "config/app/UIConfig.json";
  static constexpr std::string_view MessagesPath = "config/app/Messages.json";
  static constexpr std::string_view DesignConfigsPath = "config/app/DesignConfigs.json";
  static constexpr std::string_view SeasonPassConfigsPath = "config/app/SeasonPassConfigs.json";
  static constexpr std::string_view RewardPassConfigsPath = "config/app/RewardPassConfigs.json";
  static constexpr std::string_view WardrobeConfigPath = "config/app/WardrobeConfig.json";

  static BuildConfigs LoadBuildConfigs(std::string_view path = BuildConfigsPath);
  static ConfigsContainer LoadConfigsContainer(std::string_view path = ConfigsContainerPath);
  static IAPConfig LoadIAPConfig(std::string_view path = IAPConfigPath);
  static IAPPrefabs LoadIAPPrefabs(std::string_view path = PrefabsPath);
  static AudioPrefabs LoadAudioPrefabs(std::string_view path = PrefabsPath);
  // Every template of the loading overlays and the message popups must be named.
  static UIPrefabs LoadUIPrefabs(std::string_view path = PrefabsPath);
  // The record at `path`; defined for UIAnimationsConfig, UIConfig, Messages, DesignConfigs,
  // SeasonPassConfigs, RewardPassConfigs and WardrobeConfig.
  template <class T>
  static T LoadRecord(std::string_view path);
  // From settings/security.json; every key part must be present.
  static SecurityConfig LoadSecurityConfig();
};

}  // namespace tilvane::app
