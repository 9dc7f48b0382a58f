// Application-wide object of the level scene: the live events the combined warning asks, in its order
// (season pass, reward pass, parrot, instant showdown, new mission, team chest, teams tournament, knight
// race, rocket cannon, space race). Until each event arrives, its entry stands for it: inactive unless a test
// or tool turns it on, with the warning line it would report.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "level_scene/WarningItemData.h"
#include "live_events/LiveEventType.h"

namespace tilvane::level {

class LiveEventsCollection {
 public:
  struct Event {
    live_events::LiveEventType type = live_events::LiveEventType::None;
    bool isEventActive = false;
    std::vector<app::CoreLevelContext> activeContexts{app::CoreLevelContext::Main};
    WarningItemData warningData;

    bool IsActiveInCoreGame(app::CoreLevelContext context) const;
  };

  LiveEventsCollection();

  std::vector<Event>& Events() { return _events; }
  const std::vector<Event>& Events() const { return _events; }
  Event* Find(live_events::LiveEventType type);

 private:
  std::vector<Event> _events;
};

}  // namespace tilvane::level
