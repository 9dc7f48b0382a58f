/*
 * Both actions write the target's active flag without ever suspending; when the parameters carry
 * no object they complete having changed nothing.
 */
#include "board_view/actions/SetActivationAction.h"

namespace tilvane::board_view::GameActions {

async::Task<> SetActivationAction::Act(ActParameters parameters) {
  if (parameters.Object) parameters.Object->SetActive(ActivationState);
  co_return;
}

async::Task<> ToggleActivationAction::Act(ActParameters parameters) {
  if (parameters.Object) parameters.Object->SetActive(!parameters.Object->ActiveSelf());
  co_return;
}

}  // namespace tilvane::board_view::GameActions
