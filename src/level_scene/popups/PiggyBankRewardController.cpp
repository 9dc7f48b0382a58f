/*
 * Shows the level's piggy bank share counting down to zero while the bank animation plays, then
 * moves the scene on to the win popup. Start sets the texts, schedules their tweens and hooks the
 * animation's completion, which leads to OnBankFilled. Fast-forwarding changes the global time
 * scale, so both OnBankFilled and OnDestroy put it back to 1.
 */
#include "level_scene/popups/PiggyBankRewardController.h"

#include <cmath>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "economy/shop/PiggyBankManager.h"
#include "level_scene/CoreSceneStateManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void PiggyBankRewardController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  in(session)(_piggyBankManager)(_playerPrefsManager)(_presentation)(_animationsConfig)(_coreSceneStateManager);
  _levelScore = session->GetData<board::LevelEndingData>().FinalScore;
}

void PiggyBankRewardController::Start() {
  if (fastForwardButton != nullptr) fastForwardButton->onClick.Add([this] { OnFastForwardClick(); });
  const int reward = _piggyBankManager->GetPiggyBankLevelReward(_levelScore);
  const bool full = _piggyBankManager->IsPiggyBankFull();
  if (totalText != nullptr) {
    totalText->SetText(std::to_string(_playerPrefsManager->MonetizationEventsData->PiggyBankCoin()));
    // The total and the full text swap places: a full bank hides the number and shows the full
    // text instead.
    totalText->gameObject().SetActive(!full);
  }
  if (fullText != nullptr) fullText->gameObject().SetActive(full);
  if (rewardText != nullptr) rewardText->SetText(std::to_string(reward));
  if (totalGroup != nullptr) totalGroup->alpha = 0.0f;

  // The texts keep pace with the bank's animation speed.
  const float speed = _presentation->piggyBankAnimationTimeScale > 0.0f ? _presentation->piggyBankAnimationTimeScale : 1.0f;
  if (rewardText != nullptr) {
    gui::Text* text = rewardText;
    // Ceil keeps a started coin visible: 0.3 still shows 1, and 0 appears only once the value
    // reaches zero. Speed divides the delays but not the durations. With the default delays at
    // speed 1, the count runs from 0.5 s to 1.0 s, just as the text's fade begins.
    tween::Virtual<float>(static_cast<float>(reward), 0.0f, CountDownDuration,
                          [text](float v) { text->SetText(std::to_string(static_cast<int>(std::ceil(v)))); })
        .SetDelay(countDownDelay / speed)
        .SetTarget(text);
    gui::DOFade(*text, 0.0f, TextFadeDuration).SetDelay(rewardAmountDelay / speed);
  }
  if (totalGroup != nullptr) gui::DOFade(*totalGroup, 1.0f, TextFadeDuration).SetDelay(totalAmountDelay / speed);

  if (piggyBank == nullptr) {
    // With no skeleton there is no completion event to wait for, so the view finishes at once
    // rather than holding up the win popup.
    OnBankFilled();
    return;
  }
  piggyBank->timeScale = speed;
  anim::AnimationState& state = piggyBank->GetAnimationState();
  anim::TrackEntry* entry = state.SetAnimation(0, BankAnimation, false);
  // Plays on its own track beside the bank animation; only the track 0 entry decides when the view
  // ends.
  if (full) state.SetAnimation(1, FullAnimation, false);
  // The callback goes through an engine reference instead of a bare this, and does nothing if the
  // view is gone by the time the animation completes.
  entry->Complete += [self = engine::Ref<PiggyBankRewardController>(this)](anim::TrackEntry&) {
    if (PiggyBankRewardController* view = self.Get()) view->OnBankFilled();
  };
}

void PiggyBankRewardController::OnFastForwardClick() {
  // A click after the bank has filled must not speed the game up again, since the time scale has
  // already been reset.
  if (_done) return;
  core::Time::SetTimeScale(_animationsConfig->fastForwardTimeScale);
}

void PiggyBankRewardController::OnBankFilled() {
  if (_done) return;
  // Set first, so a repeated call can't destroy the view or change the state twice. The time scale
  // is reset before the state change, so the win popup opens at normal speed.
  _done = true;
  core::Time::SetTimeScale(1.0f);
  engine::Destroy(gameObject());
  _coreSceneStateManager->ChangeState(board::CoreSceneState::WinPopup);
}

void PiggyBankRewardController::OnDestroy() {
  // Whatever removed the view, the game does not stay fast-forwarded.
  core::Time::SetTimeScale(1.0f);
}

}  // namespace tilvane::level
