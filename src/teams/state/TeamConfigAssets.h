// Reading the team feature's authored records: each a JSON file named for its type under assets/config/teams
// ("config/teams/TeamConfig.json"), read by the generic record reader. Besides what the reader refuses (a
// missing file, a value of the wrong kind, an unknown TeamTab number, a number out of range), a TeamConfig
// whose default pages are `None` or `Inbox` or whose level stepping is off its grid, a TeamPrefabs with an
// empty path, and a TeamAvatarsConfig whose ids are not 0, 1, 2, ... in list order or whose defaultAvatarId is
// missing or not one of them, throw app::ConfigLoadError naming the file and the field.
#pragma once
#include <string>
#include <string_view>

#include "platform/json/TypeName.h"

namespace tilvane::teams {

struct TeamConfigAssets {
  static constexpr std::string_view Folder = "config/teams/";

  template <class T>
  static std::string PathOf() {
    return std::string(Folder) + std::string(json::TypeName<T>()) + ".json";
  }
  // T is TeamConfig, TeamPrefabs or TeamAvatarsConfig.
  template <class T>
  static T Load() {
    return Load<T>(PathOf<T>());
  }
  template <class T>
  static T Load(std::string_view resourcePath);
  template <class T>
  static T Parse(std::string_view text, std::string_view sourceName);
};

}  // namespace tilvane::teams
