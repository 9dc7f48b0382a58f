#include "ui/kit/actions/GameActionSet.h"

#include "platform/engine/GameObject.h"

namespace tilvane::ui::GameActions {

std::vector<GameAction*> GameActionSet::Children(ActParameters& parameters) {
  return parameters.Object ? Actions(*parameters.Object) : std::vector<GameAction*>{};
}

std::vector<GameAction*> GameActionSetByArray::Children(ActParameters&) {
  std::vector<GameAction*> out;
  for (const auto& action : Actions)
    if (action) out.push_back(action.Get());
  return out;
}

async::Task<> GameActionSet::Act(ActParameters parameters) {
  std::vector<async::Task<>> runs;
  for (GameAction* child : Children(parameters))
    if (&child->gameObject() != &gameObject()) runs.push_back(child->Act());
  std::size_t next = 0;
  try {
    for (; next < runs.size(); ++next) co_await parameters.Await(std::move(runs[next]));
  } catch (...) {
    // The set was outdated (or a child faulted): the children still running go on to their own ends.
    for (std::size_t i = next + 1; i < runs.size(); ++i) std::move(runs[i]).Forget();
    throw;
  }
}

}  // namespace tilvane::ui::GameActions
