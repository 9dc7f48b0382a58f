/*
 * Gathers the warning lines of the live events that take part in a level. The constructor lays
 * down a fixed list of entries, Inject attaches the managers that are bound, and GetWarningItems
 * walks the entries and then the live-event centre's own events. An entry answers through its
 * callback, its manager or its plain fields, in that order of preference.
 */
#include "level_scene/LiveEventsCollection.h"

#include <algorithm>

#include "live_events/LiveEventCenter.h"
#include "live_events/framework/BaseLiveEventManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "social/HelpTeammateEventManager.h"
#include "teams/TeamChestManager.h"

namespace tilvane::level {

using live_events::LiveEventType;

bool LiveEventsCollection::Event::IsActiveInCoreGame(app::CoreLevelContext context) const {
  // The callback decides alone: when it is set, neither the manager nor the plain fields are asked
  // whether the event takes part.
  if (activeInCoreGame) return activeInCoreGame(context);
  if (manager)
    return manager->IsActiveInCoreGame(context, false) && manager->IsEventActive() &&
           manager->IsEventActiveInContext(context);
  // Both the flag and a listed context are needed. With the default list, switching the flag on
  // makes the entry active in Main levels but in no other context.
  return isEventActive && std::find(activeContexts.begin(), activeContexts.end(), context) != activeContexts.end();
}

WarningItemData LiveEventsCollection::Event::GetWarningData(app::CoreLevelContext context,
                                                            const live_events::LeaveWarningLevel& level) const {
  // An entry that has only a callback gets its line from warningData, since its manager stays
  // null.
  return manager ? ToWarningItem(manager->GetWarningData(context, level)) : warningData;
}

LiveEventsCollection::LiveEventsCollection() {
  // This order is the order of the warning's lines: with season pass and knight race both active,
  // season pass comes first.
  for (LiveEventType type : {LiveEventType::HelpTeammate, LiveEventType::SeasonPass, LiveEventType::RewardPass, LiveEventType::Parrot,
                             LiveEventType::InstantShowDown, LiveEventType::NewMission, LiveEventType::TeamChest,
                             LiveEventType::TeamsTournament, LiveEventType::KnightRace, LiveEventType::RocketCannon,
                             LiveEventType::SpaceRace}) {
    _events.push_back(Event{.type = type});
  }
}

void LiveEventsCollection::Inject(di::Injector& in) {
  live_events::SeasonPassManager* seasonPass = nullptr;
  live_events::RewardPassManager* rewardPass = nullptr;
  live_events::InstantShowDownManager* instantShowDown = nullptr;
  live_events::KnightRaceManager* knightRace = nullptr;
  live_events::SpaceRaceManager* spaceRace = nullptr;
  teams::TeamChestManager* teamChest = nullptr;
  in.Optional(seasonPass)
      .Optional(rewardPass)
      .Optional(instantShowDown)
      .Optional(knightRace)
      .Optional(spaceRace)
      .Optional(teamChest)
      .Optional(_liveEventCenter);
  // An unbound manager leaves its entry untouched, so the entry goes on answering from its plain
  // fields.
  auto wire = [this](LiveEventType type, const live_events::BaseLiveEventManager* manager) {
    if (Event* event = Find(type); event && manager) event->manager = manager;
  };
  wire(LiveEventType::SeasonPass, seasonPass);
  wire(LiveEventType::RewardPass, rewardPass);
  wire(LiveEventType::InstantShowDown, instantShowDown);
  wire(LiveEventType::KnightRace, knightRace);
  wire(LiveEventType::SpaceRace, spaceRace);
  wire(LiveEventType::TeamChest, teamChest);
  social::HelpTeammateEventManager* helpTeammate = nullptr;
  in.Optional(helpTeammate);
  if (helpTeammate == nullptr) return;
  // The constructor added this entry, so Find is used without a null check; removing the type from
  // that list would break this line. The lambda keeps a raw pointer, so the manager must outlive
  // this collection's use of it.
  Find(LiveEventType::HelpTeammate)->activeInCoreGame = [helpTeammate](app::CoreLevelContext context) {
    return helpTeammate->IsActiveInCoreGame(context, false);
  };
}

// The pointer leads into the vector, so adding or removing entries through Events() can invalidate
// it.
LiveEventsCollection::Event* LiveEventsCollection::Find(LiveEventType type) {
  for (Event& event : _events) {
    if (event.type == type) return &event;
  }
  return nullptr;
}

std::vector<std::pair<LiveEventType, WarningItemData>> LiveEventsCollection::GetWarningItems(
    app::CoreLevelContext context, const live_events::LeaveWarningLevel& level) const {
  std::vector<std::pair<LiveEventType, WarningItemData>> items;
  for (const Event& event : _events) {
    if (event.IsActiveInCoreGame(context)) items.emplace_back(event.type, event.GetWarningData(context, level));
  }
  // The centre's events are appended after the fixed entries and not compared with them: a type
  // active in both places gives two lines.
  if (!_liveEventCenter) return items;
  for (live_events::LiveEvent* event : _liveEventCenter->GetLiveEvents()) {
    if (event->IsActiveInCoreGame(context, false) && event->IsActive() && event->IsEventActiveInContext(context))
      items.emplace_back(event->GetEventType(), ToWarningItem(event->GetWarningData(context, level)));
  }
  return items;
}

WarningItemData LiveEventsCollection::ToWarningItem(const live_events::LiveEventWarningData& data) {
  // The warning type is carried over by number, so the two enumerations must keep matching values.
  return {.shouldShowInMultipleWarning = data.shouldShowInMultipleWarning,
          .count = data.count,
          .iconSprite = data.iconSprite,
          .hasCross = data.hasCross,
          .multipleText = data.multipleText,
          .multipleWarningType = static_cast<MultipleWarningType>(data.multipleWarningType)};
}

}  // namespace tilvane::level
