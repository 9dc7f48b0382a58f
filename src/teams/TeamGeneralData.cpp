/*
 * Supplies an empty start-up hook; the fields keep their header defaults.
 */
#include "teams/TeamGeneralData.h"

namespace tilvane::teams {

void TeamGeneralData::Initialize() {}

}  // namespace tilvane::teams
