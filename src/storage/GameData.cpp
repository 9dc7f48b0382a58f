/*
 * Changes the list of claimed letter ids in the stored model, with one save after each append or
 * clear.
 */
#include "storage/GameData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<GameDataModel>;

void GameData::AddLetterClaimedId(int id) {
  DataModel.letterClaimedIds.push_back(id);
  SaveJsonObject(false);
}

void GameData::ClearLetterClaimedIds() {
  DataModel.letterClaimedIds.clear();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
