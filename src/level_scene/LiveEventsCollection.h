// Application-wide object of the level scene: the live events the combined leave warning asks, in its order
// (help teammate, season pass, reward pass, parrot, instant showdown, new mission, team chest, teams
// tournament, knight race, rocket cannon, space race), then the second-generation events of the live-event
// centre. An entry whose manager is bound asks it; until each event's manager is wired here, its entry stands
// for it: inactive unless a test, tool or adapter turns it on, with the warning line it would report. The
// help-teammate event answers for the levels played for a teammate, with a warning line of nothing.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "level_scene/WarningItemData.h"
#include "live_events/LiveEventType.h"
#include "live_events/framework/LiveEventWarningData.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class BaseLiveEventManager;
class LiveEventCenter;
}  // namespace tilvane::live_events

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
    // The real event; the stand-in fields above are not read while it is set.
    const live_events::BaseLiveEventManager* manager = nullptr;
    // The event's own answer to whether it takes part, for an event outside the live-event base.
    std::function<bool(app::CoreLevelContext)> activeInCoreGame;

    // The event takes part in a level of the context: in it, running, and running in that context.
    bool IsActiveInCoreGame(app::CoreLevelContext context) const;
    WarningItemData GetWarningData(app::CoreLevelContext context, const live_events::LeaveWarningLevel& level) const;
  };

  LiveEventsCollection();
  // The managers of the entries that have one, and the live-event centre; each optional.
  void Inject(di::Injector& in);

  std::vector<Event>& Events() { return _events; }
  const std::vector<Event>& Events() const { return _events; }
  Event* Find(live_events::LiveEventType type);

  // The line of every event taking part in a level of `context`, in the warning's order, with its type.
  std::vector<std::pair<live_events::LiveEventType, WarningItemData>> GetWarningItems(
      app::CoreLevelContext context, const live_events::LeaveWarningLevel& level) const;

  static WarningItemData ToWarningItem(const live_events::LiveEventWarningData& data);

 private:
  std::vector<Event> _events;
  live_events::LiveEventCenter* _liveEventCenter = nullptr;
};

}  // namespace tilvane::level
