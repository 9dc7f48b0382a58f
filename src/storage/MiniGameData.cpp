/*
 * Instantiates the members of DatabaseModel for MiniGameDataModel in this translation unit.
 */
#include "storage/MiniGameData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<MiniGameDataModel>;

}  // namespace tilvane::storage
