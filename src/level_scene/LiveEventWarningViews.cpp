/*
 * Finds a live event's warning card by name: ViewId turns the type into an id, and the factory
 * bound under that id makes the card. The container is searched on each call, not once at
 * injection. Before Inject has run, every kind counts as having no warning.
 */
#include "level_scene/LiveEventWarningViews.h"

#include <string>

#include "level_scene/BaseWarningController.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"

namespace tilvane::level {

std::string_view LiveEventWarningViews::ViewId(live_events::LiveEventType type) {
  using live_events::LiveEventType;
  switch (type) {
    case LiveEventType::SeasonPass: return "SeasonPass";
    case LiveEventType::RewardPass: return "RewardPass";
    case LiveEventType::Cat: return "Cat";
    case LiveEventType::Parrot: return "Parrot";
    case LiveEventType::LuckyBet: return "LuckyBet";
    case LiveEventType::RocketCannon: return "RocketCannon";
    case LiveEventType::MedalRace: return "MedalRace";
    case LiveEventType::NewMission: return "NewMission";
    case LiveEventType::InstantShowDown: return "InstantShowDown";
    case LiveEventType::SuperBall: return "SuperBall";
    // The empty id marks a kind without a card; HasWarning tests for it before it asks the
    // container.
    default: return {};
  }
}

void LiveEventWarningViews::Inject(di::Injector& in) { _container = &in.Container(); }

bool LiveEventWarningViews::HasWarning(live_events::LiveEventType type) const {
  const std::string_view id = ViewId(type);
  return _container != nullptr && !id.empty() &&
         _container->TryResolve<BaseWarningController::Factory>(std::string(id)) != nullptr;
}

engine::Component* LiveEventWarningViews::CreateWarning(live_events::LiveEventType type) {
  // This check also proves that the container is set and the factory is bound, which the unchecked
  // chain below relies on.
  if (!HasWarning(type)) return nullptr;
  return _container->TryResolve<BaseWarningController::Factory>(std::string(ViewId(type)))->Create();
}

}  // namespace tilvane::level
