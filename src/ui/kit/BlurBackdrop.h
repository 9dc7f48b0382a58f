// What the two kinds of popup backdrop share: a full-screen image that fades in when the popup starts, a
// button on it that closes the popup at most once, and its removal when the popup closes. The renderer has
// no blur, so the backdrop is the image dimmed to UIConfig.BlurTransparency.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIEffectManager;

class BlurBackdrop : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // The first tap makes the button non-interactable, then runs `callback`.
  void SetOnClickCallback(std::function<void()> callback);
  // Fades the image out and then destroys the backdrop's object.
  virtual void Destroy();

  gui::Image* BlurImage() const { return _blurImage; }
  // For a backdrop made by code after the container's injection: the effects its fades run on.
  void UseEffects(UIEffectManager& effects) { _uiEffectManager = &effects; }

 protected:
  void Awake() override;
  void FadeIn();
  void FadeOutAndDestroy();

  UIEffectManager* _uiEffectManager = nullptr;
  gui::Image* _blurImage = nullptr;
  gui::Button* _blurButton = nullptr;
};

}  // namespace tilvane::ui
