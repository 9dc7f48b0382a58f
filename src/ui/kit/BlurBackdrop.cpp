/*
 * The image and button are looked up in Awake, so a callback set earlier finds no button and is
 * dropped. The effects manager is used only when there is an image to fade.
 */
#include "ui/kit/BlurBackdrop.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "ui/kit/UIEffectManager.h"

namespace tilvane::ui {

void BlurBackdrop::Inject(di::Injector& in) { in(_uiEffectManager); }

void BlurBackdrop::Awake() {
  _blurImage = gameObject().GetComponent<gui::Image>();
  _blurButton = gameObject().GetComponent<gui::Button>();
}

void BlurBackdrop::SetOnClickCallback(std::function<void()> callback) {
  if (_blurButton == nullptr) return;
  gui::Button* button = _blurButton;
  button->onClick.Add([button, callback = std::move(callback)] {
    // The listener lives on the button itself, so the button is there whenever it runs.
    button->interactable = false;
    if (callback) callback();
  });
}

void BlurBackdrop::Destroy() { FadeOutAndDestroy(); }

void BlurBackdrop::FadeIn() {
  if (_blurImage != nullptr) _uiEffectManager->FadeInBlur(*_blurImage);
}

void BlurBackdrop::FadeOutAndDestroy() {
  // With nothing to fade, the object goes at once.
  if (_blurImage == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  // The fade ends later, when the object may already be gone, so the callback holds a reference
  // that it can check first.
  const engine::Ref<engine::GameObject> object(gameObject());
  _uiEffectManager->FadeOutBlur(*_blurImage, [object] {
    if (engine::GameObject* go = object.Get()) engine::Destroy(*go);
  });
}

}  // namespace tilvane::ui
