// Takes a generation's screen data by its own bound type into a screen's shared pointer.
#pragma once
#include "live_events/screens/MissionLeagueScreenData.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

template <class TData>
void InjectScreenData(di::Injector& in, MissionLeagueScreenData*& data) {
  TData* typed = nullptr;
  in.Optional(typed);
  if (typed) data = typed;
}

}  // namespace tilvane::live_events
