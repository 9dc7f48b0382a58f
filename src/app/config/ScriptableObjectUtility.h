// Configuration records to and from JSON text, for tools and the debug panel: the text is the authored form
// of the record's file (fields in declared order), and reading it starts from a fresh record, so a field the
// text lacks keeps its default. Bad text throws ConfigLoadError as loading the file would.
#pragma once
#include <string>
#include <string_view>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"

namespace tilvane::app {

struct ScriptableObjectUtility {
  template <class T>
  static std::string SerializeToJson(const T& asset) {
    return ConfigAssets::ToJson(asset);
  }

  template <class T>
  static T DeserializeFromJson(std::string_view text) {
    return ConfigAssets::Parse<T>(text, json::TypeName<T>());
  }
};

}  // namespace tilvane::app
