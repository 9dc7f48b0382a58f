/*
 * Gathers the bound event managers into one ordered list and answers a level's questions from the
 * first entry that reports itself active. Inject fills local pointers and passes them to
 * SetEvents, which keeps the non-null ones; before that the list is empty and the answers are
 * false or null. Nothing is cached, so an answer can change between two calls as events start or
 * end.
 */
#include "live_events/CoreGameLiveEventsManager.h"

#include <algorithm>

#include "economy/offers/LuckyBetManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/Injector.h"
#include "social/HelpTeammateEventManager.h"

namespace tilvane::live_events {

void CoreGameLiveEventsManager::Inject(di::Injector& in) {
  social::HelpTeammateEventManager* helpTeammate = nullptr;
  CatEventManager* cat = nullptr;
  SeasonPassManager* seasonPass = nullptr;
  RewardPassManager* rewardPass = nullptr;
  ParrotEventManager* parrot = nullptr;
  economy::LuckyBetManager* luckyBet = nullptr;
  RocketCannonManager* rocketCannon = nullptr;
  MedalRaceManager* medalRace = nullptr;
  InstantShowDownManager* instantShowDown = nullptr;
  ILiveEventWarningViews* views = nullptr;
  // The locals start null, so a manager that is not bound stays null and SetEvents drops it.
  in.Optional(helpTeammate)
      .Optional(cat)
      .Optional(seasonPass)
      .Optional(rewardPass)
      .Optional(parrot)
      .Optional(luckyBet)
      .Optional(rocketCannon)
      .Optional(medalRace)
      .Optional(instantShowDown)
      .Optional(views);
  // The order is the precedence: when cat and medal race both take part in a context, cat answers
  // because it stands earlier.
  SetEvents({helpTeammate, cat, seasonPass, rewardPass, parrot, luckyBet, rocketCannon, medalRace, instantShowDown},
            views);
}

void CoreGameLiveEventsManager::SetEvents(std::vector<BaseLiveEventManager*> events, ILiveEventWarningViews* views) {
  std::erase(events, nullptr);
  _events = std::move(events);
  _views = views;
}

BaseLiveEventManager* CoreGameLiveEventsManager::FirstEventActiveInCoreGame(app::CoreLevelContext context) const {
  const auto found = std::find_if(_events.begin(), _events.end(), [context](const BaseLiveEventManager* event) {
    return event->IsActiveInCoreGame(context, false);
  });
  return found != _events.end() ? *found : nullptr;
}

bool CoreGameLiveEventsManager::IsAnyEventActiveInCoreGame(app::CoreLevelContext context) const {
  return FirstEventActiveInCoreGame(context) != nullptr;
}

bool CoreGameLiveEventsManager::HasWarning(app::CoreLevelContext context) const {
  const BaseLiveEventManager* first = FirstEventActiveInCoreGame(context);
  // Only the first active event's kind is asked for; if it has no view, a later active event's
  // view is not used instead.
  return first != nullptr && _views != nullptr && _views->HasWarning(first->GetEventType());
}

engine::Component* CoreGameLiveEventsManager::ShowWarning(app::CoreLevelContext context) {
  if (!HasWarning(context)) return nullptr;
  // HasWarning has just established that both the views and the first event are non-null.
  return _views->CreateWarning(FirstEventActiveInCoreGame(context)->GetEventType());
}

}  // namespace tilvane::live_events
