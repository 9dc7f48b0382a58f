/*
 * Forwards to the referenced action's StopActing; an unset reference makes it a no-op.
 */
#include "board_view/actions/StopGameActionAction.h"

namespace tilvane::board_view::GameActions {

async::Task<> StopGameActionAction::Act(ActParameters) {
  if (Action) Action->StopActing();
  co_return;
}

}  // namespace tilvane::board_view::GameActions
