/*
 * Instantiates DatabaseModel for the sponsoring record in this translation unit.
 */
#include "storage/SponsoringData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<SponsoringDataModel>;

}  // namespace tilvane::storage
