/*
 * Does its work once in Awake, and only when a mode manager is bound and reports the mode as
 * active; empty list entries are skipped.
 */
#include "meta/flow/MainCanvasIsolateModeController.h"

#include "app/services/IsolateModeManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

void MainCanvasIsolateModeController::Inject(di::Injector& in) { in.Optional(_isolateModeManager); }

void MainCanvasIsolateModeController::Awake() {
  if (_isolateModeManager == nullptr || !_isolateModeManager->IsIOSIsolateModeActive()) return;
  for (engine::GameObject* object : objectsToDeActivateInIosIsolateMode)
    if (object != nullptr) object->SetActive(false);
  // Runs second, so an object that stands in both lists ends up active.
  for (engine::GameObject* object : objectsToActivateInIosIsolateMode)
    if (object != nullptr) object->SetActive(true);
}

}  // namespace tilvane::meta
