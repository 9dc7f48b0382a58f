/*
 * Instantiates the DatabaseModel members for the medal race's stored shape.
 */
#include "storage/MedalRaceData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<MedalRaceDataModel>;

}  // namespace tilvane::storage
