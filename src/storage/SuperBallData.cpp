/*
 * Explicitly instantiates the DatabaseModel template for the super ball's stored shape.
 */
#include "storage/SuperBallData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<SuperBallDataModel>;

}  // namespace tilvane::storage
