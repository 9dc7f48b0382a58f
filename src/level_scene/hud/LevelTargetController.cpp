/*
 * Ties the goals popup to its record in LevelPopups: Start takes the record's id, Update watches
 * that id and the show time, and the close callbacks schedule the follow-up messages and then
 * close the record. Injection must come before Start, and Start before Update, because each uses
 * what the earlier one stored.
 */
#include "level_scene/hud/LevelTargetController.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/LevelModel.h"
#include "level_scene/CoreMessageExhibitionsManager.h"
#include "level_scene/flow/LevelPopups.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::level {

void LevelTargetController::Inject(di::Injector& in) {
  in(_popups)(_animationsConfig)(_coroutineHandler);
  in.Optional(_coreMessageExhibitionsManager).Optional(_levelModel).Optional(_targetIconFactory);
}

void LevelTargetController::Start() {
  // The popup stands for the goal popup record the state has just opened.
  const LevelPopups::Popup* top = _popups->Top();
  // The id is taken only from a goal popup on top, so this view never adopts another popup's
  // record.
  if (top != nullptr && top->kind == LevelPopup::LevelTarget) _popupId = top->id;
  ShowTargets();
}

void LevelTargetController::Update() {
  // Once closing has begun, neither the timer nor the record check may ask for a second close.
  if (_isClosing) return;
  if (!_popups->IsOpen(_popupId)) {
    ClosePopup();
    return;
  }
  // Frame times are summed: with a duration of 2 seconds and frames of 0.5, the fourth update
  // closes the popup.
  _shownFor += core::Time::DeltaTime();
  if (_shownFor >= _animationsConfig->LevelTargetShowDuration) ClosePopup();
}

void LevelTargetController::OnClose() {
  _isClosing = true;
  if (_coreMessageExhibitionsManager == nullptr) return;
  // The wait may outlive the popup and, if the level is left at once, the scene's manager too.
  CoreMessageExhibitionsManager* messages = _coreMessageExhibitionsManager;
  // The lambda captures the manager and its lifetime token but not this popup, which may be gone
  // by then.
  _coroutineHandler->ActionAfterDelay(CoreMessagesDelay, [messages, alive = messages->Lifetime()] {
    if (!alive.expired()) messages->ShowCoreMessages(CoreMessageStage::LevelTarget);
  });
}

void LevelTargetController::OnCloseComplete() { _popups->Close(_popupId); }

void LevelTargetController::ShowTargets() {
  if (_levelModel == nullptr || _targetIconFactory == nullptr) return;
  for (const board::TargetData& goal : _levelModel->targets) {
    TargetIconController* icon = _targetIconFactory->Create(goal);
    engine::Transform& t = icon->gameObject().transform();
    if (targetsContainer != nullptr) t.SetParent(targetsContainer, false);
    t.SetLocalScale(engine::Vector3::One());
    // Kept as engine references, so an icon destroyed elsewhere reads as null and TargetIcons
    // leaves it out.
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
