/*
 * Passes the flag on to `parent`; with no parent set, nothing happens.
 */
#include "teams/screens/LoadingPanelController.h"

#include "platform/engine/GameObject.h"

namespace tilvane::teams {

void LoadingPanelController::SetActive(bool active) {
  if (parent != nullptr) parent->SetActive(active);
}

}  // namespace tilvane::teams
