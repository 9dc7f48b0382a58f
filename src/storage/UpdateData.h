// The update prompt's information, as the live general configuration gives it.
#pragma once
#include <string>

#include "storage/CustomLocalizedString.h"

namespace tilvane::storage {

struct UpdateData {
  int newestVersionCode = 0;
  std::string newestVersion;
  std::string description;
  CustomLocalizedString localizedDescription;
  int promptLastVersionCode = 0;
  int promptLastSupportedVersionCode = 0;

  // The text in the given language (the game's language number); without an entry for it the first
  // entry; without entries the plain description.
  const std::string& GetDescription(int language) const {
    for (const auto& entry : localizedDescription.entries) {
      if (entry.language == language) return entry.text;
    }
    return localizedDescription.entries.empty() ? description : localizedDescription.entries.front().text;
  }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("newestVersionCode", self.newestVersionCode);
    field("newestVersion", self.newestVersion);
    field("description", self.description);
    field("localizedDescription", self.localizedDescription);
    field("promptLastVersionCode", self.promptLastVersionCode);
    field("promptLastSupportedVersionCode", self.promptLastSupportedVersionCode);
  }
};

}  // namespace tilvane::storage
