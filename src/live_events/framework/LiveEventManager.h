// A first-generation live event's manager over its server record type T (a LiveEventServerData or a record
// derived from it). The live general configuration hands each manager its block through
// SaveLiveEventData every time the document arrives.
#pragma once
#include <map>
#include <string>
#include <type_traits>

#include "live_events/framework/BaseLiveEventManager.h"

namespace tilvane::live_events {

template <class T>
class LiveEventManager : public BaseLiveEventManager {
  static_assert(std::is_base_of_v<LiveEventServerData, T>, "a live event's server record is a LiveEventServerData");

 public:
  virtual void SaveLiveEventData(const T& liveEventServerData) = 0;

  // The developer panel's way in: takes the record, and when the event then runs, its custom parameters.
  void ActiveEventByDebugger(const T& liveEventServerData, const std::map<std::string, std::string>& parameters) {
    SaveLiveEventData(liveEventServerData);
    if (CheckEventActivation()) SaveCustomParameters(parameters);
  }
};

}  // namespace tilvane::live_events
