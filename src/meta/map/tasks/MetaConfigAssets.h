// Reading the map game's authored records: each a JSON file named for its type under assets/config/meta
// ("config/meta/TaskContainer.json"), read by the generic record reader. A missing file, a value of the wrong
// kind, an unknown number of an enumeration (a step type, a task context) or a broken catalogue rule throws
// app::ConfigLoadError naming the file and the field.
#pragma once
#include <string>
#include <string_view>

#include "platform/json/TypeName.h"

namespace tilvane::meta {

struct MetaConfigAssets {
  static constexpr std::string_view Folder = "config/meta/";

  template <class T>
  static std::string PathOf() {
    return std::string(Folder) + std::string(json::TypeName<T>()) + ".json";
  }
  // T is one of the map game's records (TaskContainer, MetaGameConfigs, TaskConfigs, TutorialConfigs,
  // SupportQuestionsContainer, SpawnPointContainer, DayContainer, app::MetaGamePrefabs).
  template <class T>
  static T Load() {
    return Load<T>(PathOf<T>());
  }
  template <class T>
  static T Load(std::string_view resourcePath);
  template <class T>
  static T Parse(std::string_view text, std::string_view sourceName);
};

}  // namespace tilvane::meta
