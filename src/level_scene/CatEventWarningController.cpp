/*
 * On start the stored flower count is read once and turned into a whole or crossed-out look for
 * each flower.
 */
#include "level_scene/CatEventWarningController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::level {

void CatEventWarningFlowerController::SetUsed(bool used) {
  _isUsed = used;
  if (flower != nullptr) flower->SetActive(!used);
  if (cross != nullptr) cross->SetActive(used);
}

void CatEventWarningController::Inject(di::Injector& in) { in(_playerPrefsManager); }

void CatEventWarningController::Start() {
  const int left = _playerPrefsManager->ProgressionEventsData->CatEventFlowers();
  for (std::size_t i = 0; i < flowers.size(); ++i) {
    // With five flowers and 3 left, i = 0 and 1 stay whole and i = 2 to 4 are crossed; 1 or 0 left
    // crosses all.
    if (flowers[i] != nullptr) flowers[i]->SetUsed(static_cast<int>(i) + 1 >= left);
  }
}

}  // namespace tilvane::level
