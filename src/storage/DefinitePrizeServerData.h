// One prize of the medal race and the mission leagues, as the server names it.
#pragma once
#include <string>

#include "storage/CustomLocalizedString.h"

namespace tilvane::live_events {

struct DefinitePrizeServerData {
  std::string id;
  std::string name;
  storage::CustomLocalizedString localizedName;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("id", self.id);
    field("name", self.name);
    field("localizedName", self.localizedName);
  }
};

}  // namespace tilvane::live_events
