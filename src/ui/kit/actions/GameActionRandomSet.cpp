/*
 * Collects the candidate actions through the virtual Children, draws one index and awaits that
 * action's own run. The two classes differ only in where the candidates come from.
 */
#include "ui/kit/actions/GameActionRandomSet.h"

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"

namespace tilvane::ui::GameActions {

std::vector<GameAction*> GameActionRandomSet::Children(ActParameters& parameters) {
  return parameters.Object ? Actions(*parameters.Object) : std::vector<GameAction*>{};
}

std::vector<GameAction*> GameActionRandomSetByArray::Children(ActParameters&) {
  std::vector<GameAction*> out;
  // `Actions` is the array member here, hiding the static function of that name in GameAction.
  for (const auto& action : Actions)
    if (action) out.push_back(action.Get());
  return out;
}

async::Task<> GameActionRandomSet::Act(ActParameters parameters) {
  const std::vector<GameAction*> children = Children(parameters);
  if (children.empty()) co_return;
  // The upper bound must be exclusive: three children give 0, 1 or 2.
  const int index = core::Random::Range(0, static_cast<int>(children.size()));
  co_await children[static_cast<std::size_t>(index)]->Act();
}

}  // namespace tilvane::ui::GameActions
