/*
 * Pairs popup fades with the popup sound and passes the other effects straight to the animation
 * manager. Inject must supply both managers first. The tweens that come back are dropped, so a
 * caller learns of the end only through its callback.
 */
#include "ui/kit/UIEffectManager.h"

#include "app/audio/UiSfxManager.h"
#include "platform/di/Injector.h"
#include "ui/kit/UIAnimationManager.h"

namespace tilvane::ui {

void UIEffectManager::Inject(di::Injector& in) { in(_uiAnimationManager)(_uiSfxManager); }

void UIEffectManager::EnterPanel(gui::CanvasGroup& canvasGroup, Callback callback, bool hasLoadingSceneDelay,
                                 float delay) {
  _uiAnimationManager->DoPopupEntranceAnimation(canvasGroup, std::move(callback), hasLoadingSceneDelay, delay);
  // Called as soon as the fade is set up, so the sound does not wait for the fade's start delay.
  _uiSfxManager->PlayPopupSfx();
}

void UIEffectManager::ExitPanel(gui::CanvasGroup* canvasGroup, Callback callback, float delay) {
  // With a null group the callback runs inside this call, and so before the sound.
  _uiAnimationManager->DoPopupExitAnimation(canvasGroup, std::move(callback), delay);
  _uiSfxManager->PlayPopupSfx();
}

void UIEffectManager::BlinkButton(engine::Transform& transform, Callback callback, float delay) {
  _uiAnimationManager->DoButtonBlinkAnimation(transform, delay, std::move(callback));
}

void UIEffectManager::BlinkButtons(const std::vector<engine::Transform*>& transforms, float delay,
                                   const Callback& callback) {
  // Null entries are skipped without a callback: three transforms with one null give two calls,
  // and an empty list gives none.
  for (engine::Transform* transform : transforms)
    if (transform != nullptr) _uiAnimationManager->DoButtonBlinkAnimation(*transform, delay, callback);
}

void UIEffectManager::FadeInBlur(gui::Image& image) { _uiAnimationManager->DoBlurFadeInAnimation(image); }

void UIEffectManager::FadeOutBlur(gui::Image& image, Callback callback) {
  _uiAnimationManager->DoBlurFadeOutAnimation(image, std::move(callback));
}

}  // namespace tilvane::ui
