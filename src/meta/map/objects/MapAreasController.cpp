/*
 * Makes a lock for configured areas that pass three tests (task not done, not left out, on the
 * current map), then listens for areas being completed. Start makes the locks; Subscribe is called
 * from both OnEnable and Start, as the services may arrive after the first enable. OnDisable drops
 * the listener, and _completedListener at 0 means that none is held.
 */
#include "meta/map/objects/MapAreasController.h"

#include <exception>
#include <string>

#include "app/config/MapAreasConfig.h"
#include "app/services/LogHelper.h"
#include "meta/map/objects/MapAreaEvents.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

void MapAreasController::Inject(di::Injector& in) {
  in.Optional(_mapAreasConfig).Optional(_mapAreaManager).Optional(_playerPrefsManager).Optional(_host)
      .Optional(_lockControllerFactory);
}

void MapAreasController::Start() {
  // Enabled before it was given its services (made in code rather than by a factory): it listens from now.
  Subscribe();
  if (!_mapAreasConfig || !_lockControllerFactory) return;
  engine::Transform& container = locksContainer ? *locksContainer : transform();
  const storage::TasksData* tasks = _playerPrefsManager ? _playerPrefsManager->TasksData : nullptr;
  for (const app::MapAreaConfig& area : _mapAreasConfig->areas) {
    // Without saved tasks no area counts as unlocked here, so the later tests decide alone.
    if (tasks && tasks->IsTaskDone(area.unlockTaskNumber)) continue;
    if (_mapAreaManager && _mapAreaManager->IsLeftOut(area)) continue;
    if (!_host || !_host->DoesCurrentMapMatch(area.mapIndex)) continue;
    // A lock that throws costs only itself: the error is logged and the loop goes on to the next
    // area.
    try {
      MapAreaLockController* lock = _lockControllerFactory->Create(area.lockPrefab, area);
      if (lock) lock->transform().SetParent(&container, false);
    } catch (const std::exception& e) {
      app::LogHelper::WriteError("[Map areas]: the lock of area \"" + area.name.localizationId +
                                 "\" is not made: " + e.what());
    }
  }
}

void MapAreasController::OnEnable() { Subscribe(); }

void MapAreasController::Subscribe() {
  // This test makes a second call harmless, so one completed area asks for one popup from this
  // controller.
  if (!_mapAreaManager || _completedListener != 0) return;
  const engine::Ref<MapAreasController> self(this);
  _completedListener = _mapAreaManager->MapAreaCompleted.Add([self](const app::MapAreaConfig&) {
    MapAreasController* controller = self.Get();
    if (controller && controller->_host) controller->_host->ShowMapAreaCompletedPopupNext();
  });
}

void MapAreasController::OnDisable() {
  if (_mapAreaManager && _completedListener != 0) _mapAreaManager->MapAreaCompleted.Remove(_completedListener);
  _completedListener = 0;
}

}  // namespace tilvane::meta
