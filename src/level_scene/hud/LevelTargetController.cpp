#include "level_scene/hud/LevelTargetController.h"

#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/data/AnimationsConfig.h"
#include "level_scene/LevelSceneBindings.h"
#include "level_scene/flow/LevelPopups.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::level {

void LevelTargetController::Inject(di::Injector& in) {
  in(_popups)(_animationsConfig)(_uiTemplates)(_coreMetaData);
  _templatePath = &LevelTargetTemplate(_coreMetaData->CoreLevelContext, *_uiTemplates);
}

void LevelTargetController::Update() {
  if (_popups == nullptr) return;
  const LevelPopups::Popup* top = _popups->Top();
  const bool open = top != nullptr && top->kind == LevelPopup::LevelTarget;
  if (popupObject != nullptr && popupObject->ActiveSelf() != open) popupObject->SetActive(open);
  if (!open) return;
  if (top->id != _popupId) {
    // A new goal popup (a retry's) is shown for the whole duration again.
    _popupId = top->id;
    _shownFor = 0.0f;
    return;
  }
  _shownFor += core::Time::DeltaTime();
  if (_shownFor >= _animationsConfig->LevelTargetShowDuration) _popups->Close(_popupId);
}

}  // namespace tilvane::level
