/*
 * Instantiates the saved-data base class for the instant showdown's model.
 */
#include "storage/InstantShowDownData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<InstantShowDownDataModel>;

}  // namespace tilvane::storage
