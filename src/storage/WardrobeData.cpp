/*
 * Adds to or empties the owned outfits and saves after each change. Neither method touches
 * selectedOutfitIds, so clearing ownership leaves the selection as it was.
 */
#include "storage/WardrobeData.h"

#include <utility>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<WardrobeDataModel>;

void WardrobeData::UnlockOutfit(std::string outfitId) {
  DataModel.ownedOutfitIds.push_back(std::move(outfitId));
  SaveJsonObject(false);
}

void WardrobeData::ClearOwnedOutfits() {
  DataModel.ownedOutfitIds.clear();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
