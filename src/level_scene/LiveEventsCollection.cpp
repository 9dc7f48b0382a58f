#include "level_scene/LiveEventsCollection.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "social/HelpTeammateEventManager.h"

namespace tilvane::level {

using live_events::LiveEventType;

bool LiveEventsCollection::Event::IsActiveInCoreGame(app::CoreLevelContext context) const {
  if (activeInCoreGame) return activeInCoreGame(context);
  return isEventActive && std::find(activeContexts.begin(), activeContexts.end(), context) != activeContexts.end();
}

LiveEventsCollection::LiveEventsCollection() {
  for (LiveEventType type : {LiveEventType::HelpTeammate, LiveEventType::SeasonPass, LiveEventType::RewardPass, LiveEventType::Parrot,
                             LiveEventType::InstantShowDown, LiveEventType::NewMission, LiveEventType::TeamChest,
                             LiveEventType::TeamsTournament, LiveEventType::KnightRace, LiveEventType::RocketCannon,
                             LiveEventType::SpaceRace}) {
    _events.push_back(Event{.type = type});
  }
}

void LiveEventsCollection::Inject(di::Injector& in) {
  social::HelpTeammateEventManager* helpTeammate = nullptr;
  in.Optional(helpTeammate);
  if (helpTeammate == nullptr) return;
  Find(LiveEventType::HelpTeammate)->activeInCoreGame = [helpTeammate](app::CoreLevelContext context) {
    return helpTeammate->IsActiveInCoreGame(context, false);
  };
}

LiveEventsCollection::Event* LiveEventsCollection::Find(LiveEventType type) {
  for (Event& event : _events) {
    if (event.type == type) return &event;
  }
  return nullptr;
}

}  // namespace tilvane::level
