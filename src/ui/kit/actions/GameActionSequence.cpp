#include "ui/kit/actions/GameActionSequence.h"

#include "platform/engine/GameObject.h"

namespace tilvane::ui::GameActions {

std::vector<GameAction*> GameActionSequence::Children(ActParameters& parameters) {
  return parameters.Object ? Actions(*parameters.Object) : std::vector<GameAction*>{};
}

std::vector<GameAction*> GameActionSequenceByArray::Children(ActParameters&) {
  std::vector<GameAction*> out;
  for (const auto& action : Actions)
    if (action) out.push_back(action.Get());
  return out;
}

async::Task<> GameActionSequence::Act(ActParameters parameters) {
  // Each child is held by a handle: one destroyed while an earlier child runs is passed over.
  std::vector<engine::Ref<GameAction>> children;
  for (GameAction* child : Children(parameters)) children.emplace_back(child);
  for (const auto& child : children) {
    if (!child || &child->gameObject() == &gameObject()) continue;
    co_await parameters.Await(child->Act());
  }
}

}  // namespace tilvane::ui::GameActions
