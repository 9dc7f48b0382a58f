/*
 * Instantiates DatabaseModel for the network model, giving its members one home.
 */
#include "storage/NetworkData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<NetworkDataModel>;

}  // namespace tilvane::storage
