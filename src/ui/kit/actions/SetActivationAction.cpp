#include "ui/kit/actions/SetActivationAction.h"

namespace tilvane::ui::GameActions {

async::Task<> SetActivationAction::Act(ActParameters parameters) {
  if (parameters.Object) parameters.Object->SetActive(ActivationState);
  co_return;
}

async::Task<> ToggleActivationAction::Act(ActParameters parameters) {
  if (parameters.Object) parameters.Object->SetActive(!parameters.Object->ActiveSelf());
  co_return;
}

}  // namespace tilvane::ui::GameActions
