#include "ui/kit/actions/StopGameActionAction.h"

namespace tilvane::ui::GameActions {

async::Task<> StopGameActionAction::Act(ActParameters) {
  if (Action) Action->StopActing();
  co_return;
}

}  // namespace tilvane::ui::GameActions
