/*
 * Each reward gets its view on Awake; after that, control passes through the effects controller
 * one stage at a time, and each stage starts from the callback of the one before. Where no effects
 * controller is set, the same path runs straight through, so continue still unlocks and closes.
 * The callbacks given to the effects and to the delay carry a Ref to the canvas and test it before
 * touching a member. The end action hangs on OnDestroy rather than on the button, so it also runs
 * if something else destroys the canvas.
 */
#include "ui/kit/RewardsCanvasController.h"

#include "app/audio/UiSfxManager.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/IPrizeBoxEffects.h"

namespace tilvane::ui {

void RewardsCanvasController::Inject(di::Injector& in) {
  in.Arg(_items).Arg(_onDestroyCallback);
  in(_resourceItemFactory)(_uiSfxManager)(_coroutineHandler);
}

void RewardsCanvasController::Awake() {
  for (const app::ShopItem& item : _items) {
    ResourceItemController* view = _resourceItemFactory->Create(item.ResourceType, item.Count, true);
    auto* rect = view->gameObject().GetComponent<gui::RectTransform>();
    engine::Transform& viewTransform = view->transform();
    if (rewardsContainer != nullptr) viewTransform.SetParent(&rewardsContainer->transform(), false);
    viewTransform.SetLocalScale({RewardScale, RewardScale, RewardScale});
    _rewardViews.push_back({item, view, rect});
  }
  // Comes after the loop so that the effects receive the full list; with no rewards they receive
  // an empty one.
  if (effectsController != nullptr) effectsController->SetItemsData(_rewardViews);
  if (continueButton != nullptr) {
    continueButton->onClick.Add([this] { OnContinueClicked(); });
    continueButton->interactable = false;
  }
  // The title starts at scale zero and the text at alpha zero because the tweens in Start only
  // give the end value, 1.
  if (title != nullptr) title->transform().SetLocalScale(engine::Vector3::Zero());
  if (continueText != nullptr) continueText->color.a = 0.0f;
}

void RewardsCanvasController::Start() {
  if (title != nullptr)
    gui::DOScale(title->transform(), 1.0f, scaleAnimationConfig.Duration)
        .SetDelay(scaleAnimationConfig.Delay)
        .SetEase(scaleAnimationConfig.Easing);
  if (continueText != nullptr)
    gui::DOFade(*continueText, 1.0f, continueTextAnimationConfig.Duration).SetDelay(continueTextAnimationConfig.Delay);

  if (!_shouldPlayBoxAnimation) {
    // The box and its effects stay hidden; only the rewards show.
    if (rewardsContainer != nullptr) {
      // The container is itself one of its parent's children, so this loop hides it too; switching
      // it back on has to come afterwards.
      if (engine::Transform* parent = rewardsContainer->transform().Parent())
        for (engine::Transform* child : parent->Children()) child->gameObject().SetActive(false);
      rewardsContainer->gameObject().SetActive(true);
    }
    OpenBox();
    return;
  }
  if (effectsController == nullptr) {
    OpenBox();
    return;
  }
  effectsController->MoveBoxToCenter([this, alive = engine::Ref<RewardsCanvasController>(this)] {
    if (!alive) return;
    // The canvas can go away while the box moves or during the delay, so the Ref is tested twice:
    // before _coroutineHandler is read and again before the box opens.
    _coroutineHandler->ActionAfterDelay(openBoxDelay, [this, alive] {
      if (alive) OpenBox();
    });
  });
}

void RewardsCanvasController::OpenBox() {
  if (effectsController == nullptr) {
    UnlockContinue();
    return;
  }
  effectsController->OpenBox([this, alive = engine::Ref<RewardsCanvasController>(this)] {
    if (alive) UnlockContinue();
  });
}

void RewardsCanvasController::UnlockContinue() {
  if (continueButton != nullptr) continueButton->interactable = true;
}

void RewardsCanvasController::OnContinueClicked() {
  // This method is public, so the flag, not the button's interactable state, is what limits it to
  // one run.
  if (_hasClickedOnContinue) return;
  _hasClickedOnContinue = true;
  _uiSfxManager->PlayGrantRewardsSfx();
  if (effectsController == nullptr) {
    Close();
    return;
  }
  effectsController->OnRewardsClaimed([this, alive = engine::Ref<RewardsCanvasController>(this)] {
    if (alive) Close();
  });
}

void RewardsCanvasController::Close() {
  if (canvasGroup != nullptr) gui::DOFade(*canvasGroup, 0.0f, FadeOutDuration);
  engine::Destroy(gameObject());
}

void RewardsCanvasController::OnDestroy() {
  // The exchange empties the member before the call, so a second pass through here finds nothing
  // to run.
  if (_onDestroyCallback) std::exchange(_onDestroyCallback, nullptr)();
}

void RewardsCanvasController::SetupDescription(const std::string& text) {
  if (description == nullptr) return;
  description->gameObject().SetActive(true);
  app::Utils::SetRTLMPText(*_coroutineHandler, *description, text, 10);
  description->transform().SetLocalScale(engine::Vector3::Zero());
  gui::DOScale(description->transform(), 1.0f, scaleAnimationConfig.Duration)
      .SetDelay(scaleAnimationConfig.Delay)
      .SetEase(scaleAnimationConfig.Easing);
}

void RewardsCanvasController::AdjustContainer() {
  if (rewardsContainer != nullptr) rewardsContainer->transform().SetLocalScale(engine::Vector3::One());
}

}  // namespace tilvane::ui
