/*
 * Stores the reached level before telling listeners, so a handler already reads the new level, and
 * saves last.
 */
#include "storage/CoreGameData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<CoreGameDataModel>;

void CoreGameData::SetCurrentLevel(int value) {
  DataModel.CurrentLevel = value;
  OnCurrentLevelChanged.Invoke(value);
  CurrentLevelRx.SetValueAndForceNotify(value);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
