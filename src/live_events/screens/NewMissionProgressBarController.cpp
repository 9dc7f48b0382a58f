/*
 * Plays newly scored points into the mission bar as a chain of callbacks, with _step telling which
 * part is running. SetUi lays out the resting bar and starts HandleTarget when the manager reports
 * progression; the target's arrival enters StepLoop, which alternates between FillStep and
 * OnStepFilled until End. The manager holds the scores, and each round reads them again, so saving
 * the seen score is what moves the loop on. Missing factories or widgets shorten the sequence but
 * don't break the chain. Callbacks given to the flying target and the reward hold a Ref, since the
 * bar may be gone when they run.
 */
#include "live_events/screens/NewMissionProgressBarController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/text/StringDatabase.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

namespace {

void SetNumber(gui::Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

const char* NewMissionProgressBarController::StepName(Step step) {
  switch (step) {
    case Step::Idle: return "idle";
    case Step::Target: return "target";
    case Step::Filling: return "filling";
    case Step::Reward: return "reward";
    case Step::Entrance: return "entrance";
  }
  return "idle";
}

void NewMissionProgressBarController::Inject(di::Injector& in) {
  in.Optional(_newMissionManager).Optional(_newMissionRewardItemFactory).Optional(_targetItemFactory).Optional(_strings);
}

void NewMissionProgressBarController::OnEnable() { ListenToLocale(); }

void NewMissionProgressBarController::ListenToLocale() {
  // Both OnEnable and Start call this, in case injection came late; a nonzero handle means already
  // subscribed, so the handler isn't added twice.
  if (!_strings || _localeSubscription) return;
  // A sequence in play writes its own numbers every frame; an idle bar shows the seen step again.
  _localeSubscription = _strings->OnLocaleSelected.Add([this] {
    if (_newMissionManager && _step == Step::Idle) ShowScore();
  });
}

void NewMissionProgressBarController::OnDisable() {
  // The handler captures this, so it must not stay registered with the database. Clearing the
  // handle lets the next OnEnable subscribe again.
  if (_strings && _localeSubscription) _strings->OnLocaleSelected.Remove(_localeSubscription);
  _localeSubscription = 0;
}

void NewMissionProgressBarController::Start() {
  ListenToLocale();  // a bar injected after it was enabled
  if (setUiOnStart) SetUi();
}

void NewMissionProgressBarController::SetUi() {
  // Laying out again in mid-sequence would replace the reward and reset the numbers under running
  // animations, so only an idle bar accepts it.
  if (!_newMissionManager || _step != Step::Idle) return;
  // The set's target, standing still in its place.
  if (auto* old = _staticTarget.Get()) engine::Destroy(old->gameObject());
  if (_targetItemFactory && targetContainer) {
    ui::NewMissionTargetItemData icon;
    icon.targetSprite = _newMissionManager->GetMainTargetSprite();
    icon.isStatic = true;
    if (auto* item = _targetItemFactory->Create(std::move(icon))) {
      // Parented without keeping the world position, then set to the local origin, so the icon
      // sits exactly on the container.
      item->transform().SetParent(&targetContainer->transform(), false);
      item->transform().SetLocalPosition({});
      _staticTarget = item;
    }
  }
  ShowScore();
  RecreateReward();
  if (_newMissionManager->HasProgression()) HandleTarget();
}

// Shows the progress inside the seen step, not the overall score: 3 of 12 puts the slider at 0.25.
// A step size of 0 gives an empty bar and avoids the division.
void NewMissionProgressBarController::ShowScore() {
  const int size = _newMissionManager->GetCurrentSeenStepMaxScore();
  const int shown = _newMissionManager->GetLastSeenVisualScore();
  SetNumber(currentLevelMaxScore, size);
  SetNumber(currentLevelScoreText, shown);
  if (slider) slider->SetValue(size > 0 ? static_cast<float>(shown) / static_cast<float>(size) : 0.0f);
}

// Replaces the reward with that of the step the manager now calls seen, so it must run after the
// seen score has moved on. The old reference is cleared first, leaving CurrentReward null when
// nothing can be created.
void NewMissionProgressBarController::RecreateReward() {
  if (auto* old = _currentReward.Get()) engine::Destroy(old->gameObject());
  _currentReward = nullptr;
  if (!_newMissionRewardItemFactory || !rewardItemParent) return;
  ui::NewMissionRewardItemData data;
  data.middleOfScreen = middleOfScreenPoint;
  data.animationControlPoint = animationCurveControlPointRight;
  data.playButtonAnimationControlPoint = animationCurveControlPointPlayButton;
  data.rewardData = _newMissionManager->GetCurrentSeenStepReward();
  data.blurImage = blurImage;
  data.pageButton = blurButton;
  data.rewardProgressBarPoint = &rewardItemParent->transform();
  if (auto* reward = _newMissionRewardItemFactory->Create(std::move(data))) {
    reward->transform().SetParent(&rewardItemParent->transform(), false);
    reward->transform().SetLocalPosition({});
    _currentReward = reward;
  }
  if (rewardGlow) rewardGlow->SetActive(doesRewardHaveGlow);
}

void NewMissionProgressBarController::ShowBlur(bool shown) {
  if (!blurImage) return;
  gui::Image& blur = *blurImage;
  // The button is switched off on every change of the blur; the reward item receives the same
  // button as its pageButton.
  if (blurButton) blurButton->gameObject().SetActive(false);
  if (shown) {
    blur.gameObject().SetActive(true);
    // Starts from clear, whatever alpha the last fade left behind.
    blur.color.a = 0.0f;
    gui::DOFade(blur, BlurAlpha, BlurFadeDuration);
    return;
  }
  if (!blur.gameObject().ActiveSelf()) return;
  // The image may be destroyed before the fade ends, so the completion checks a Ref instead of
  // using the pointer.
  engine::Ref<gui::Image> faded(&blur);
  gui::DOFade(blur, 0.0f, BlurFadeDuration).OnComplete([faded] {
    if (gui::Image* image = faded.Get()) image->gameObject().SetActive(false);
  });
}

void NewMissionProgressBarController::HandleTarget() {
  if (!_newMissionManager->HasProgression()) {
    _newMissionManager->OnProgressBarAnimationDone();
    return;
  }
  // Set before anything is created, so a SetUi or a language change during the flight leaves the
  // sequence alone.
  _step = Step::Target;
  ShowBlur(true);
  engine::Ref<NewMissionProgressBarController> self(this);
  // Runs when the target lands, or directly when there is no target item. The fireworks switch
  // themselves off after FireworksDuration; the step loop starts at once and doesn't wait for
  // them.
  auto arrived = [self] {
    NewMissionProgressBarController* bar = self.Get();
    if (!bar) return;
    if (engine::GameObject* fireworks = bar->fireworksParticle) {
      fireworks->SetActive(true);
      engine::Ref<engine::GameObject> shown(fireworks);
      tween::DelayedCall(FireworksDuration, [shown] {
        if (engine::GameObject* object = shown.Get()) object->SetActive(false);
      }).SetTarget(bar);
    }
    bar->StepLoop(false);
  };
  ui::NewMissionTargetItemData target;
  target.targetSprite = _newMissionManager->GetMainTargetSprite();
  // The flying target carries only the points not seen yet: a total of 25 with 10 seen shows 15.
  target.count = _newMissionManager->GetTotalScore() - _newMissionManager->GetLastSeenScore();
  target.destination = targetContainer ? &targetContainer->transform() : nullptr;
  target.animationControlPoint = animationCurveControlPointLeft;
  target.onComplete = arrived;
  ui::NewMissionTargetItemController* item = _targetItemFactory ? _targetItemFactory->Create(std::move(target)) : nullptr;
  if (!item) {
    arrived();
    return;
  }
  // The item hangs on the bar itself, not on the container, and starts from the middle of the
  // screen if that point is set.
  item->transform().SetParent(&transform(), false);
  if (middleOfScreenPoint) item->transform().SetPosition(middleOfScreenPoint->Position());
  _targetItem = item;
}

// Begins one round of the loop. The entrance is played only after a reward was handed out; the
// first round and the one after a partial fill go straight to FillStep.
void NewMissionProgressBarController::StepLoop(bool withEntrance) {
  RecreateReward();
  ui::NewMissionRewardItemController* reward = _currentReward.Get();
  if (withEntrance && reward) {
    _step = Step::Entrance;
    engine::Ref<NewMissionProgressBarController> self(this);
    reward->PrepareAsNextReward([self] {
      if (auto* bar = self.Get()) bar->FillStep();
    });
    return;
  }
  FillStep();
}

// Animates one step at most, and is also where the loop ends once the manager reports no more
// progression. With a step from 10 to 30 and a total of 25, the number runs to 15 and the slider
// to 0.75; with a total of 40 it stops at 20 and 1.0, and the rest is left to later rounds.
void NewMissionProgressBarController::FillStep() {
  NewMissionManager& mission = *_newMissionManager;
  SetNumber(currentLevelMaxScore, mission.GetCurrentSeenStepMaxScore());
  if (!mission.HasProgression()) {
    End();
    return;
  }
  _step = Step::Filling;
  const int visual = mission.GetLastSeenVisualScore();
  const int total = mission.GetTotalScore();
  const int stepEnd = mission.GetCurrentSeenStepMaxTotalScore();
  const int stepStart = mission.GetLastSeenStepMaxScore();
  const int shown = std::min(total, stepEnd) - stepStart;
  const bool reached = total >= stepEnd;
  SetNumber(currentLevelScoreText, visual);
  // An empty or inverted step range counts as full, which also keeps the division from meeting
  // zero.
  const float goal = reached || stepEnd <= stepStart
                         ? 1.0f
                         : static_cast<float>(total - stepStart) / static_cast<float>(stepEnd - stepStart);
  const board::AnimationConfig& a = scoreProgressionAnimation;
  const float from = slider ? slider->Value() : 0.0f;
  // Duration is the time for a whole bar, so a part takes its share: from 0.25 to 0.75 takes half
  // of it. A slider already past the goal gives 0, not a negative time.
  const float duration = a.Duration * std::max(0.0f, goal - from);
  // The slider and the number are separate tweens, and whichever ends last calls OnStepFilled, so
  // their order doesn't matter. Without a slider a delayed call of the same length takes its
  // place, or the count would never reach 0.
  _pendingTweens = 2;
  auto ended = [this, shown, reached] {
    if (--_pendingTweens == 0) OnStepFilled(shown, reached);
  };
  if (slider)
    gui::DOValue(*slider, goal, duration).SetDelay(a.Delay).SetEase(a.Easing).SetTarget(this).OnComplete(ended);
  else
    tween::DelayedCall(a.Delay + duration, ended).SetTarget(this);
  gui::Text* text = currentLevelScoreText;
  tween::Virtual<float>(static_cast<float>(visual), static_cast<float>(shown), duration,
                        [text](float value) {
                          if (text) text->SetText(std::to_string(static_cast<int>(std::lround(value))));
                        })
      .SetDelay(a.Delay)
      .SetEase(a.Easing)
      .SetTarget(this)
      .OnComplete(ended);
}

void NewMissionProgressBarController::OnStepFilled(int shown, bool reached) {
  // Writes the exact end value, whatever the last animated frame showed.
  SetNumber(currentLevelScoreText, shown);
  _newMissionManager->SetLastSeenScore(shown);
  if (!reached) {
    // A partly filled step goes round once more; FillStep then finds nothing new and ends the
    // sequence.
    StepLoop(false);
    return;
  }
  // Emptied before the reward is given, so the next step's fill starts from 0 and gets its full
  // duration.
  if (slider) slider->SetValue(0.0f);
  _step = Step::Reward;
  engine::Ref<NewMissionProgressBarController> self(this);
  auto given = [self] {
    NewMissionProgressBarController* bar = self.Get();
    if (!bar) return;
    // Asked after the reward is given and before another step is set up, so a finished event shows
    // no further reward.
    if (bar->_newMissionManager->CheckFinishEvent()) {
      bar->End();
      return;
    }
    bar->StepLoop(true);
  };
  // With no reward item the loop goes on directly, without waiting.
  if (ui::NewMissionRewardItemController* reward = _currentReward.Get())
    reward->GiveReward(given);
  else
    given();
}

// Nothing new remains, or the event has finished: the map's progress action goes on.
void NewMissionProgressBarController::End() {
  // Idle is set before the manager is told, so whatever it starts in response may call SetUi
  // again.
  _step = Step::Idle;
  ShowBlur(false);
  _newMissionManager->OnProgressBarAnimationDone();
}

}  // namespace tilvane::live_events
