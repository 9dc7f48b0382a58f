/*
 * Instantiates the storage base's typed members for the tournament model.
 */
#include "storage/ClanTournamentEventData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<ClanTournamentEventDataModel>;

}  // namespace tilvane::storage
