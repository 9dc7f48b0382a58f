/*
 * Runs the chest scene as one chain: Start brings in the texts and unlocks the button, the press
 * plays a shake and picture swap, and Finish passes the rewards on. Only the page data is
 * required; the injected services are optional, and each use checks for null and has a fallback or
 * is skipped. The data's onDestroy has a single owner at a time and moves out of _data in Finish.
 */
#include "ui/kit/RewardsCanvasTeamChestController.h"

#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void RewardsCanvasTeamChestController::Inject(di::Injector& in) {
  in.Arg(_data);
  in.Optional(_uiEventManager).Optional(_uiSfxManager).Optional(_coroutineHandler).Optional(_rewardsCanvas);
}

void RewardsCanvasTeamChestController::Awake() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayGrantRewardsSfx();
  if (continueButton != nullptr) {
    if (_uiEventManager != nullptr)
      _uiEventManager->SetButtonListener(continueButton, [this] { OnContinueClicked(); }, true, 0.5f);
    else
      continueButton->onClick.Add([this] { OnContinueClicked(); });
    // Locked before the first frame; the unlock callback in Start is what makes the press
    // possible.
    continueButton->interactable = false;
  }
  if (title != nullptr) title->transform().SetLocalScale(engine::Vector3::Zero());
  if (continueText != nullptr) continueText->color.a = 0.0f;
  // An empty name keeps the sprite the template gave the chest.
  if (chestImage != nullptr && !_data.closedChestImage.empty()) chestImage->sprite = _data.closedChestImage;
}

void RewardsCanvasTeamChestController::Start() {
  if (title != nullptr)
    gui::DOScale(title->transform(), 1.0f, scaleAnimationConfig.Duration)
        .SetDelay(scaleAnimationConfig.Delay)
        .SetEase(scaleAnimationConfig.Easing);
  // Captures only the Ref, not this, because the fade may complete after the canvas is gone. Both
  // the timed and the immediate path below use it.
  auto unlock = [alive = engine::Ref<RewardsCanvasTeamChestController>(this)] {
    if (alive && alive->continueButton != nullptr) alive->continueButton->interactable = true;
  };
  // With no text to fade in there is no completion to wait for, so the button unlocks at once.
  if (continueText == nullptr) {
    unlock();
    return;
  }
  gui::DOFade(*continueText, 1.0f, continueTextAnimationConfig.Duration)
      .SetDelay(continueTextAnimationConfig.Delay)
      .SetEase(continueTextAnimationConfig.Easing)
      .OnComplete(unlock);
}

void RewardsCanvasTeamChestController::OnContinueClicked() {
  if (_hasClicked) return;
  _hasClicked = true;
  if (chestImage == nullptr) {
    Finish();
    return;
  }
  // The shake turns the chest's parent when there is one, so whatever else hangs under it moves
  // along; otherwise it turns the image itself.
  engine::Transform* holder = chestImage->transform().Parent() != nullptr ? chestImage->transform().Parent()
                                                                          : &chestImage->transform();
  // The chest's idle motion stops so the punch starts from rest.
  tween::TweenManager::Instance().KillTarget(holder);
  // Read after the kill, so it is the angle at which the idle motion stopped. It is written back
  // after the punch so that no leftover rotation stays on the holder.
  const float start = holder->LocalRotation();
  gui::Image* image = chestImage;
  const std::string opened = _data.openedChestImage.empty() ? openedChest : _data.openedChestImage;
  // The steps run one after another: 0.5 s of punch, 0.25 s of fade out and 0.3 s of fade in, so
  // Finish comes about 1.05 s after the press. The sprite changes between the fades, while the
  // image is at alpha zero, so the swap itself is not seen.
  tween::NewSequence()
      .Append(tween::Punch<float>([holder] { return holder->LocalRotation(); },
                                  [holder](float r) { holder->SetLocalRotation(r); }, PunchDegrees, PunchDuration, 10,
                                  1.0f)
                  .SetTarget(holder))
      .AppendCallback([holder, start] { holder->SetLocalRotation(start); })
      .Append(gui::DOFade(*image, 0.0f, FadeOutDuration))
      .AppendCallback([image, opened] { image->sprite = opened; })
      .Append(gui::DOFade(*image, 1.0f, FadeInDuration))
      .AppendCallback([alive = engine::Ref<RewardsCanvasTeamChestController>(this)] {
        if (alive) alive->Finish();
      })
      .SetTarget(this);
}

void RewardsCanvasTeamChestController::Finish() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayGrantRewardsSfx();
  // Taken out of _data first, since it goes to one of two places: into the rewards canvas, which
  // runs it when destroyed, or straight to the call below when there are no rewards or no canvas
  // factory.
  std::function<void()> onDestroy = std::move(_data.onDestroy);
  if (!_data.rewards.empty() && _rewardsCanvas != nullptr) {
    RewardsCanvasController* canvas = _rewardsCanvas->Create(_data.rewards, std::move(onDestroy));
    // Must follow Create directly: the new canvas reads the flag in its Start, and a later change
    // would have no effect.
    canvas->SetAnimationPlayFlag(false);
  } else if (onDestroy) {
    onDestroy();
  }
  engine::Destroy(gameObject());
}

void RewardsCanvasTeamChestController::SetupDescription(const std::string& text) {
  if (description == nullptr) return;
  description->gameObject().SetActive(true);
  // The right-to-left helper takes the handler by reference, so without one the text is set
  // directly.
  if (_coroutineHandler != nullptr)
    app::Utils::SetRTLMPText(*_coroutineHandler, *description, text);
  else
    description->SetText(text);
  description->transform().SetLocalScale(engine::Vector3::Zero());
  gui::DOScale(description->transform(), 1.0f, scaleAnimationConfig.Duration)
      .SetDelay(scaleAnimationConfig.Delay)
      .SetEase(scaleAnimationConfig.Easing);
}

void RewardsCanvasTeamChestController::AdjustContainer() {
  if (rewardsContainer != nullptr) rewardsContainer->transform().SetLocalScale(engine::Vector3::One());
}

}  // namespace tilvane::ui
