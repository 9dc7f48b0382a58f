#include "level_scene/LiveEventsCollection.h"

#include <algorithm>

namespace tilvane::level {

using live_events::LiveEventType;

bool LiveEventsCollection::Event::IsActiveInCoreGame(app::CoreLevelContext context) const {
  return isEventActive && std::find(activeContexts.begin(), activeContexts.end(), context) != activeContexts.end();
}

LiveEventsCollection::LiveEventsCollection() {
  for (LiveEventType type : {LiveEventType::SeasonPass, LiveEventType::RewardPass, LiveEventType::Parrot,
                             LiveEventType::InstantShowDown, LiveEventType::NewMission, LiveEventType::TeamChest,
                             LiveEventType::TeamsTournament, LiveEventType::KnightRace, LiveEventType::RocketCannon,
                             LiveEventType::SpaceRace}) {
    _events.push_back(Event{.type = type});
  }
}

LiveEventsCollection::Event* LiveEventsCollection::Find(LiveEventType type) {
  for (Event& event : _events) {
    if (event.type == type) return &event;
  }
  return nullptr;
}

}  // namespace tilvane::level
