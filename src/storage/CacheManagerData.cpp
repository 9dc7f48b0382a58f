/*
 * Instantiates the saved-model base for the file cache's data.
 */
#include "storage/CacheManagerData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<CacheManagerDataModel>;

}  // namespace tilvane::storage
