// The race's manager for a view of either race: the knight race's or the space race's, as bound (none in a
// container without it).
#pragma once
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/IRaceMapFlow.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

inline RaceEventManager* InjectRaceManager(di::Injector& in, RaceKind race) {
  if (race == RaceKind::Knight) {
    KnightRaceManager* manager = nullptr;
    in.Optional(manager);
    return manager;
  }
  SpaceRaceManager* manager = nullptr;
  in.Optional(manager);
  return manager;
}

}  // namespace tilvane::live_events
