// The wardrobe's configuration; the message catalogue names the level from which the wardrobe opens.
#pragma once
#include <cstdint>

namespace tilvane::app {

struct WardrobeConfig {
  std::int32_t activationLevel = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("activationLevel", self.activationLevel);
  }
};

}  // namespace tilvane::app
