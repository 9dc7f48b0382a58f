// Reading the authored configuration records. Each record is a JSON file named for its type under
// assets/config/app ("config/app/DesignConfigs.json") and lists its fields once, next to its type
// (platform/json/JsonRecord.h). A field that is missing keeps the record's default; unknown keys are
// ignored. A file that is missing or not JSON, a value of the wrong kind, an unknown enumeration number or
// a number out of range throws ConfigLoadError naming the file and the field path: the game cannot start on
// a broken build configuration, and it reads nothing of the player's saved data before the records.
// Secrets are taken from assets/settings (or the environment), never from these files.
#pragma once
#include <string>
#include <string_view>

#include "app/config/BuildConfigs.h"
#include "app/config/SecurityConfig.h"
#include "platform/json/TypeName.h"

namespace tilvane::app {

struct ConfigAssets {
  static constexpr std::string_view Folder = "config/app/";
  static constexpr std::string_view BuildConfigsPath = "config/app/BuildConfigs.json";

  // "config/app/<type name>.json".
  template <class T>
  static std::string PathOf() {
    return std::string(Folder) + std::string(json::TypeName<T>()) + ".json";
  }

  // T is one of the records of ConfigRecords.h. BuildConfigs also takes its secrets from the settings.
  template <class T>
  static T Load() {
    return Load<T>(PathOf<T>());
  }
  template <class T>
  static T Load(std::string_view resourcePath);
  template <class T>
  static T Parse(std::string_view text, std::string_view sourceName);
  // The record as authored JSON text, fields in declared order; Parse of it gives an equal record.
  template <class T>
  static std::string ToJson(const T& record);

  static BuildConfigs LoadBuildConfigs(std::string_view path = BuildConfigsPath) { return Load<BuildConfigs>(path); }
  // From settings/security.json; every key part must be present.
  static SecurityConfig LoadSecurityConfig();
};

// The security record is made of settings only.
template <>
SecurityConfig ConfigAssets::Load<SecurityConfig>();

}  // namespace tilvane::app
