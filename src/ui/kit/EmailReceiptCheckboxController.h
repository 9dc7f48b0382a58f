// The shop's check box for purchase receipts by e-mail. Where the shop offers none (only the foreign
// edition in the isolate mode does) the check box removes itself; otherwise its tick shows the saved choice
// and a click inverts it.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {
class ShopManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class EmailReceiptCheckboxController final : public engine::Component, public di::IInjectable {
 public:
  engine::GameObject* tickObject = nullptr;
  gui::Button* button = nullptr;

  void Inject(di::Injector& in) override;
  void OnClick();

 private:
  void Refresh();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const economy::ShopManager* _shopManager = nullptr;
};

}  // namespace tilvane::ui
