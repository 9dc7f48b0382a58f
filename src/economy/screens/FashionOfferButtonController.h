// The fashion double offer's HUD button: shown while the saved fashion offer is active and the shop is not
// switched off. Its tap runs the action the fashion HUD gives (in the fashion scene: the offer state).
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class ShopManager;

class FashionOfferButtonController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Start() override;

  void SetActiveState();
  void SetOnClick(std::function<void()> onClick) { _onClick = std::move(onClick); }

  gui::Button* button = nullptr;

 private:
  storage::PlayerPrefsManager* _prefs = nullptr;
  ShopManager* _shopManager = nullptr;
  std::function<void()> _onClick;
};

}  // namespace tilvane::economy
