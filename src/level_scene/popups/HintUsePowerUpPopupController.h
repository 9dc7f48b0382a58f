// The power-up hint offered before a retry: shows the power-up and, on Use, gives it to the next pre-level
// popup (selected there and locked on; one is lent when the player has none) and records the offer. However
// it closes, the level scene moves on to the pre-retry popup.
#pragma once
#include "app/config/PowerUpType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::level {

class CoreSceneStateManager;
class HintUsePowerUpManager;
class HintUsePowerUpPopupController : public ui::PopupController, public di::IInjectable {
 public:
  // Create(the power-up offered).
  class Factory : public di::PlaceholderFactory<HintUsePowerUpPopupController*, app::PowerUpType> {};

  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* image = nullptr;
  gui::Button* usePowerUpButton = nullptr;

  app::PowerUpType GetPowerUpType() const { return _powerUpType; }
  void OnUsePowerUpClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override;

 protected:
  void Start() override;

 private:
  app::PowerUpType _powerUpType = app::PowerUpType::None;
  bool _used = false;
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  HintUsePowerUpManager* _hintUsePowerUpManager = nullptr;
};

}  // namespace tilvane::level
