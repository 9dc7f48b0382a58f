/*
 * Instantiates the saved-model base for the analytics figures, using the definitions in
 * DatabaseModelImpl.h.
 */
#include "storage/AnalyticsData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<AnalyticsDataModel>;

}  // namespace tilvane::storage
