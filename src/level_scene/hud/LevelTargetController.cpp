#include "level_scene/hud/LevelTargetController.h"

#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/LevelSceneBindings.h"
#include "level_scene/flow/LevelPopups.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::level {

void LevelTargetController::Inject(di::Injector& in) {
  in(_popups)(_animationsConfig)(_uiTemplates)(_coreMetaData);
  in.Optional(_levelModel).Optional(_targetIconFactory);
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
    ShowTargets();
    return;
  }
  _shownFor += core::Time::DeltaTime();
  if (_shownFor >= _animationsConfig->LevelTargetShowDuration) _popups->Close(_popupId);
}

void LevelTargetController::ShowTargets() {
  for (const auto& icon : _icons)
    if (TargetIconController* gone = icon.Get()) engine::Destroy(gone->gameObject());
  _icons.clear();
  if (_levelModel == nullptr || _targetIconFactory == nullptr) return;
  for (const board::TargetData& goal : _levelModel->targets) {
    TargetIconController* icon = _targetIconFactory->Create(goal);
    engine::Transform& t = icon->gameObject().transform();
    if (targetsContainer != nullptr) t.SetParent(targetsContainer, false);
    t.SetLocalScale(engine::Vector3::One());
    _icons.emplace_back(icon);
  }
}

std::vector<TargetIconController*> LevelTargetController::TargetIcons() const {
  std::vector<TargetIconController*> icons;
  for (const auto& icon : _icons)
    if (TargetIconController* live = icon.Get()) icons.push_back(live);
  return icons;
}

}  // namespace tilvane::level
