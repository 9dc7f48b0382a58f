// The map objects' looks as the player chose them: the variation in use, and the extra variations
// unlocked and chosen for an object.
#pragma once
#include <string>
#include <vector>

namespace tilvane::storage {

struct ObjectVariationIndex {
  std::string objectName;
  int variation = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("objectName", self.objectName);
    field("variation", self.variation);
  }
};

struct ObjectUnlockedExtraVariationIndices {
  std::string objectName;
  std::vector<std::string> unlockedIds;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("objectName", self.objectName);
    field("unlockedIds", self.unlockedIds);
  }
};

struct ObjectChosenExtraVariationIndex {
  std::string objectName;
  std::string chosenId;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("objectName", self.objectName);
    field("chosenId", self.chosenId);
  }
};

}  // namespace tilvane::storage
