/*
 * Yields once under its own token, then awaits the other action's public Act, which takes a
 * separate token.
 */
#include "ui/kit/actions/ForwardAction.h"

#include <stdexcept>

namespace tilvane::ui::GameActions {

async::Task<> ForwardAction::Act(ActParameters parameters) {
  co_await parameters.Yield();
  if (!Action) throw std::logic_error("ForwardAction: no action to forward to");
  co_await Action->Act();
}

}  // namespace tilvane::ui::GameActions
