/*
 * Asks whether to leave the level and routes the answer. Confirm first passes through the warning
 * system, if it has anything to show, and ends in Leave, which reports the exit, settles the loss
 * and closes. Cancel and the level-finished event share one path that closes without a loss. Three
 * flags carry the progress between clicks and the close callbacks: warnings shown, closing and
 * leaving.
 */
#include "level_scene/popups/ExitPopupController.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/GeneralLoseHandler.h"
#include "economy/shop/LifeManager.h"
#include "level_scene/BaseWarningController.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/WarningController.h"
#include "level_scene/WarningSystemManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {

void ExitPopupController::Inject(di::Injector& in) {
  app::CoreMetaData* meta = nullptr;
  // The last two dependencies may be absent and then stay null, so the life manager is tested
  // before use.
  in(_loseHandler)(_sessionDataContainer)(_levelModel)(_targetManager)(_coreLevelAnalyticsData)(_analyticsEventEmitter)(_coreSceneStateManager)(
        _coreSceneData)(_warningSystemManager)(_uiEventManager)(meta)
      .Optional(_uiHelper)
      .Optional(_lifeManager);
  RemainedTargetItemController::InjectFactories(in, _remainedTargetFactories);
  _context = meta->CoreLevelContext;
  // The goals are captured once here for the icons that Start builds; Leave asks the target
  // manager again for its report.
  _remainedTargets = LosePopupController::FindRemainedTargets(*_targetManager, *_levelModel);
  _levelFinished = _sessionDataContainer->GetData<board::GameplayEventsData>().OnLevelFinished.Subscribe([this] {
    // The last move has ended the level meanwhile: there is nothing left to leave.
    OnCancelClick();
  });
}

void ExitPopupController::Start() {
  if (remainedTargetsContainer != nullptr) {
    RemainedTargetItemController::Build(*remainedTargetsContainer,
                                        RemainedTargetItemController::FactoryFor(_remainedTargetFactories, remainedTargetLayout),
                                        _remainedTargets, _uiHelper);
  }
  _uiEventManager->SetButtonListener(confirmButton, [this] { OnConfirmClick(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(cancelButton, [this] { OnCancelClick(); }, true, 0.5f);
  // Unlimited lives count only outside the NL context. In NL, or without a life manager, the
  // character plays the lose animation once and the text is the ordinary description; otherwise
  // the idle animation loops.
  const bool infiniteLife =
      _context != app::CoreLevelContext::NL && _lifeManager != nullptr && _lifeManager->HasInfiniteLife.Value();
  if (character != nullptr) character->GetAnimationState().SetAnimation(0, infiniteLife ? IdleAnimation : LoseAnimation, infiniteLife);
  if (descriptionText != nullptr) descriptionText->SetText(infiniteLife ? infiniteLifeDescription : description);
}

// A click and the level-finished event can both arrive, so the closing flag lets only the first
// one act. The exit mark in the scene data is cleared because the player stays.
void ExitPopupController::OnCancelClick() {
  if (_isClosing) return;
  _warningSystemManager->ResetWarningSystem();
  _isClosing = true;
  ClosePopup();
  _coreSceneData->IsExitFromLevel = false;
}

void ExitPopupController::OnConfirmClick() {
  if (_isClosing) return;
  const auto& ending = _sessionDataContainer->GetData<board::LevelEndingData>();
  if (!_warningsShown && _warningSystemManager->IsAnyWarningAvailable(_context, ending)) {
    // Set before anything is displayed, so the warning round starts once per popup and the next
    // confirm goes on to the stepping below.
    _warningsShown = true;
    auto show = [this] { _warningSystemManager->FindAndDisplayWarnings(_context, _sessionDataContainer->GetData<board::LevelEndingData>()); };
    if (characters == nullptr) {
      show();
      return;
    }
    engine::Transform* slide = characters;
    const float fromX = slide->LocalPosition().x;
    // Only x is animated; y and z are read afresh at each step. With the default settings,
    // characters at x 0 reach -600 in 0.4 seconds, and the warnings appear when the slide
    // completes.
    tween::Virtual<float>(fromX, slideAnimation.Degree, slideAnimation.Duration, [slide](float x) {
      engine::Vector3 p = slide->LocalPosition();
      p.x = x;
      slide->SetLocalPosition(p);
    }).SetTarget(slide).OnComplete(show);
    return;
  }
  // Closes the warning on display and stays open while the manager still counts others. With none
  // displayed, or none remaining, the confirm falls through to Leave.
  if (BaseWarningController* shown = _warningSystemManager->CurrentDisplayingWarning()) {
    shown->CloseWarning();
    if (_warningSystemManager->GetRemainingWarningsCount() > 0) return;
  }
  Leave();
}

// Both flags must be set before the popup closes, since OnCloseComplete reads the leaving flag.
// Moves and goals are gathered and reported before the lose handler runs, so the report describes
// the level as the player left it.
void ExitPopupController::Leave() {
  _isClosing = true;
  _isLeaving = true;
  const int moves = _sessionDataContainer->GetData<board::LevelData>().RemainingMoves();
  // A level left is reported with the goals it still lacked, as a lost one is.
  const std::vector<board::TargetTracker*> remained = _targetManager->GetRemainedTargets();
  _coreLevelAnalyticsData->RemainedTargets.assign(remained.begin(), remained.end());
  _analyticsEventEmitter->CoreGame().Exit(*_levelModel, moves, _context);
  _loseHandler->HandleLose(true, true, false, {});
  ClosePopup();
}

// Runs for cancelling and leaving alike. Dropping the subscription stops a level that finishes
// during the closing from calling cancel.
void ExitPopupController::OnClose() {
  _warningSystemManager->ResetWarningSystem();
  _levelFinished = {};
  auto& ending = _sessionDataContainer->GetData<board::LevelEndingData>();
  if (ending.WarningController != nullptr) ending.WarningController->Close();
  ending.IsExitWarningShown = false;
}

// A cancelled popup returns the scene to the board. After leaving, it does so only if the state is
// still ExitConfirmation, meaning nothing else has taken over.
void ExitPopupController::OnCloseComplete() {
  // After leaving, the lose handler has already moved on to the next popup (or the map), which stays.
  if (!_isLeaving || _coreSceneStateManager->CurrentState() == board::CoreSceneState::ExitConfirmation) {
    _coreSceneStateManager->ChangeState(board::CoreSceneState::Board);
  }
}

// Covers a popup destroyed without being closed, as the handler captures `this`.
void ExitPopupController::OnDestroy() { _levelFinished = {}; }

}  // namespace tilvane::level
