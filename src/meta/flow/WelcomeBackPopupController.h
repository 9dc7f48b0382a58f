// The welcome-back gift: the waiting pack's rewards, a title that grows in, a description and a continue
// text that fade in, and the continue button, pressable once its text has faded in. Continue grants the
// pack and closes. The HUD's welcome-back button, shown while a pack waits, opens the same popup through
// the queue. Every template field may be absent. Main thread only.
#pragma once
#include <string>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class WelcomeBackManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;

class WelcomeBackPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<WelcomeBackPopupController*> {};

  static constexpr float RewardItemScale = 1.7f;

  // Set by the template.
  engine::Transform* rewardsContainer = nullptr;
  gui::Button* continueButton = nullptr;
  engine::Transform* title = nullptr;
  gui::Text* description = nullptr;
  gui::Text* continueText = nullptr;
  board::AnimationConfig scaleAnimationConfig;
  board::AnimationConfig continueTextAnimationConfig;
  board::AnimationConfig descriptionAnimationConfig;

  void Inject(di::Injector& in) override;
  void OnContinue();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void Start() override;

 private:
  MetaGameStateManager* _metaGameStateManager = nullptr;
  ui::ResourceItemController::Factory* _resourceItemFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::WelcomeBackManager* _welcomeBackManager = nullptr;
  bool _continued = false;
};

// Shown while a welcome-back pack waits; a tap opens its popup through the queue.
class WelcomeBackButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();

 protected:
  void Start() override;
  void Update() override;

 private:
  PopupManager* _popupManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::WelcomeBackManager* _welcomeBackManager = nullptr;
};

// The popup's template at `path`.
void RegisterWelcomeBackPopupTemplate(const std::string& path);

}  // namespace tilvane::meta
