/*
 * Instantiates DatabaseModel for SquidGameDataModel, with DatabaseModelImpl.h included for it.
 */
#include "storage/SquidGameData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<SquidGameDataModel>;

}  // namespace tilvane::storage
