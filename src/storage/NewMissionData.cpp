/*
 * Generates the DatabaseModel code for the new mission model here.
 */
#include "storage/NewMissionData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<NewMissionDataModel>;

}  // namespace tilvane::storage
