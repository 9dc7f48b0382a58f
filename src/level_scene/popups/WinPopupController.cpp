/*
 * Runs the win popup as a chain of steps, each started by the one before: the delay enables the
 * continue button, the tap plays the canvases out, the contents fade, and then the next
 * destination is chosen. A mini-game goes to the map state at that point. Other levels open at
 * most one further reward, the treasure before the mission, and both lead on to the extra-gem
 * step. The chain waits on completions, so a main canvas, chest or mission that never calls back
 * holds it there.
 */
#include "level_scene/popups/WinPopupController.h"

#include "app/services/CoreMetaData.h"
#include "app/services/IGameStateManager.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/data/AnimationsConfig.h"
#include "economy/shop/AdNetworkManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/popups/WinCanvasIslandTreasureController.h"
#include "level_scene/popups/WinCanvasLuckyBetController.h"
#include "level_scene/popups/WinCanvasMissionController.h"
#include "level_scene/popups/WinCanvasRewardController.h"
#include "live_events/screens/RopeController.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/AdZone.h"

namespace tilvane::level {

void WinPopupController::Inject(di::Injector& in) {
  in(_coreMetaData)(_gameStateManager)
      .Optional(_coreSceneStateManager)
      .Optional(_animationsConfig)
      .Optional(_adNetworkManager);
}

void WinPopupController::Awake() {
  // The context comes from the injected metadata, so injection has to be done before Awake.
  if (rope != nullptr) rope->Initialize(_coreMetaData->CoreLevelContext);
  if (popupGroup == nullptr) return;
  popupGroup->alpha = 0.0f;
  gui::DOFade(*popupGroup, 1.0f, FadeInDuration);
}

void WinPopupController::Start() {
  if (continueText != nullptr) continueText->alpha = 0.0f;
  if (continueButton != nullptr) {
    continueButton->onClick.Add([this] { OnContinueButtonClick(); });
    // Taps are refused until ShowContinue turns the button on, since the click handler tests this
    // same flag.
    continueButton->interactable = false;
  }
  // With the level's services gone there is nothing to wait for.
  const float delay = isForMiniGame                ? miniGameContinueButtonDelay
                      : _animationsConfig != nullptr ? _animationsConfig->WinContinueButtonDelay
                                                     : 0.0f;
  tween::DelayedCall(delay, [this] { ShowContinue(); }).SetTarget(this);
}

void WinPopupController::ShowContinue() {
  if (winCanvasLuckyBetController != nullptr && winCanvasLuckyBetController->CheckLuckyBet()) {
    // No completion is passed, so the continue button becomes usable without waiting for the
    // doubling to end.
    winCanvasLuckyBetController->InitializeLuckyBet(nullptr);
  }
  if (continueText != nullptr) gui::DOFade(*continueText, 1.0f, FadeInDuration);
  if (continueButton != nullptr) continueButton->interactable = true;
}

void WinPopupController::OnContinueButtonClick() {
  if (continueButton != nullptr) {
    if (!continueButton->interactable) return;
    continueButton->interactable = false;
  } else if (_continued) {
    return;
  }
  _continued = true;
  // A separate pass, so each canvas has handled the tap before the first exit animation starts.
  for (WinCanvasRewardController* canvas : rewardControllers) canvas->OnContinueButtonClick();
  bool hasMain = false;
  for (WinCanvasRewardController* canvas : rewardControllers) {
    // The first marked canvas alone counts: with marks of false, true, true the second one ends
    // the exit and the third one's completion does nothing, so the rewards are not finished twice.
    const bool isMain = canvas->isMainReward && !hasMain;
    hasMain = hasMain || isMain;
    canvas->PlayAnimationOnExit([this, isMain] {
      if (isMain) OnRewardsShown();
    });
  }
  // A layout with no main reward would otherwise never go on.
  if (!hasMain) OnRewardsShown();
}

void WinPopupController::OnRewardsShown() {
  if (!isForMiniGame && continueButton != nullptr) continueButton->interactable = true;
  if (contents == nullptr) {
    OnRewardsComplete();
    return;
  }
  gui::CanvasGroup* group = contents;
  // The next step waits for the fade and the hiding, so a chest or mission reward opens on a panel
  // already cleared of the canvases.
  gui::DOFade(*group, 0.0f, ContentsFadeOutDuration).OnComplete([this, group] {
    group->gameObject().SetActive(false);
    OnRewardsComplete();
  });
}

void WinPopupController::OnRewardsComplete() {
  // Returning here keeps a mini-game away from the treasure, mission and advert steps.
  if (isForMiniGame) {
    _gameStateManager->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
    return;
  }
  if (winCanvasIslandTreasureController != nullptr && winCanvasIslandTreasureController->ShouldOpen()) {
    // The chest has its own collect button, so continue is off until the treasure's completion
    // moves the popup on.
    if (continueButton != nullptr) continueButton->interactable = false;
    winCanvasIslandTreasureController->OpenChest([this] { ExtraGemStep(); });
    return;
  }
  // Reached when no treasure opens; a win that unlocks a treasure and completes a step shows the
  // treasure here and skips the mission.
  if (winCanvasMissionController != nullptr && winCanvasMissionController->CanOpen()) {
    if (continueButton != nullptr) continueButton->interactable = false;
    winCanvasMissionController->OpenReward([this] { ExtraGemStep(); });
    return;
  }
  ExtraGemStep();
}

void WinPopupController::ExtraGemStep() {
  if (_coreSceneStateManager == nullptr || _adNetworkManager == nullptr) return;
  const bool offer = _adNetworkManager->HasAdCondition(storage::AdZone::ExtraGem, std::nullopt,
                                                       _coreMetaData->CoreLevelContext);
  _coreSceneStateManager->ChangeState(offer ? board::CoreSceneState::ExtraGemAdPopup : board::CoreSceneState::Exit);
}

}  // namespace tilvane::level
