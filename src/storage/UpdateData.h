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
