/*
 * Instantiates the DatabaseModel members for the lava quest's stored shape.
 */
#include "storage/LavaQuestData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<LavaQuestDataModel>;

}  // namespace tilvane::storage
