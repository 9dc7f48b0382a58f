/*
 * Points the shared race logic at the knight race's own record and configuration; with no
 * configuration bound, the base class uses its defaults.
 */
#include "live_events/races/KnightRaceManager.h"

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/KnightRaceData.h"

namespace tilvane::live_events {

storage::KnightRaceData* KnightRaceManager::RecordOf(storage::PlayerPrefsManager& prefs) const {
  return prefs.KnightRaceData;
}

void KnightRaceManager::InjectConfig(di::Injector& in) { in.Optional(_config); }

}  // namespace tilvane::live_events
