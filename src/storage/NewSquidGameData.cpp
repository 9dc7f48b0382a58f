/*
 * Compiles the DatabaseModel code for this model and edits the active mission list in memory
 * before saving, so each save sees the finished list.
 */
#include "storage/NewSquidGameData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<NewSquidGameDataModel>;

void NewSquidGameData::AddActiveMissionId(int missionId) {
  DataModel.activeMissionsIds.push_back(missionId);
  SaveJsonObject(false);
}

void NewSquidGameData::ClearActiveMissionIds() {
  DataModel.activeMissionsIds.clear();
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
