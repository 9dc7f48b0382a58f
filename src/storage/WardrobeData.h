// The character wardrobe: the outfits owned and selected. Mirrored to the server, not for guest accounts.
// List getters return the model's own lists: a change made through them is stored by the next save.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/WardrobeDataModel.h"

namespace tilvane::storage {

class WardrobeData final : public DatabaseModel<WardrobeDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  // Appends the outfit (no duplicate test) and saves.
  void UnlockOutfit(std::string outfitId);
  void ClearOwnedOutfits();

  bool IsPreActivationTutorialShown() const { return DataModel.isPreActivationTutorialShown; }
  void SetIsPreActivationTutorialShown(bool value) { Set(DataModel.isPreActivationTutorialShown, value); }
  bool IsTutorialDone() const { return DataModel.isTutorialDone; }
  void SetIsTutorialDone(bool value) { Set(DataModel.isTutorialDone, value); }
  std::vector<std::string>& OwnedOutfitIds() { return DataModel.ownedOutfitIds; }
  std::vector<std::string>& SelectedOutfitIds() { return DataModel.selectedOutfitIds; }
  void SetSelectedOutfitIds(std::vector<std::string> value) { Set(DataModel.selectedOutfitIds, std::move(value)); }
};

}  // namespace tilvane::storage
