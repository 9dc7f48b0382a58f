// Application-wide object of the level scene: the live events the combined warning asks, in its order
// (help teammate, season pass, reward pass, parrot, instant showdown, new mission, team chest, teams
// tournament, knight race, rocket cannon, space race). An entry whose event is here asks its manager; until
// each other event arrives, its entry stands for it: inactive unless a test or tool turns it on, with the
// warning line it would report. The help-teammate event answers for the levels played for a teammate, with a
// warning line of nothing (no count, icon or text).
#pragma once
#include <functional>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "level_scene/WarningItemData.h"
#include "live_events/LiveEventType.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class LiveEventsCollection {
 public:
  struct Event {
    live_events::LiveEventType type = live_events::LiveEventType::None;
    bool isEventActive = false;
    std::vector<app::CoreLevelContext> activeContexts{app::CoreLevelContext::Main};
    WarningItemData warningData;
    // The event's own answer, when its manager is bound; the flags above otherwise.
    std::function<bool(app::CoreLevelContext)> activeInCoreGame;

    bool IsActiveInCoreGame(app::CoreLevelContext context) const;
  };

  LiveEventsCollection();
  void Inject(di::Injector& in);

  std::vector<Event>& Events() { return _events; }
  const std::vector<Event>& Events() const { return _events; }
  Event* Find(live_events::LiveEventType type);

 private:
  std::vector<Event> _events;
};

}  // namespace tilvane::level
