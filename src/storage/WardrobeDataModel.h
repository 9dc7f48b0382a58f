// The stored shape of the character wardrobe: the outfits owned and selected.
#pragma once
#include <string>
#include <vector>

namespace tilvane::storage {

struct WardrobeDataModel {
  bool isPreActivationTutorialShown = false;
  bool isTutorialDone = false;
  std::vector<std::string> ownedOutfitIds;
  std::vector<std::string> selectedOutfitIds;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("isPreActivationTutorialShown", self.isPreActivationTutorialShown);
    field("isTutorialDone", self.isTutorialDone);
    field("ownedOutfitIds", self.ownedOutfitIds);
    field("selectedOutfitIds", self.selectedOutfitIds);
  }
};

}  // namespace tilvane::storage
