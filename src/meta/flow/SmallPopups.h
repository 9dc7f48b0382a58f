// Small map popups of one or two buttons, each made by its factory and opened through the popup queue:
// leaving the game, a booster just unlocked, and the notice of another way to pay. Their popup hooks do
// nothing; every button is wired through the interface's event hub and "close" closes through the popup's
// own interface. Every template field may be absent. Main thread only.
#pragma once
#include <functional>
#include <string>

#include "app/config/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::economy {
class ShopStateManager;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
}  // namespace tilvane::gui
namespace tilvane::storage {
class GameData;
class PlayerPrefsManager;
}  // namespace tilvane::storage
namespace tilvane::ui {
class UIEventManager;
class UIHelper;
}  // namespace tilvane::ui

namespace tilvane::meta {

class MetaGameStateManager;

class SmallPopup : public ui::PopupController, public di::IInjectable {
 public:
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  // Wires `button` to `action` of this popup through the event hub (directly without one).
  template <class TPopup>
  void Wire(gui::Button* button, void (TPopup::*action)());

  ui::UIEventManager* _uiEventManager = nullptr;
};

// Asks before leaving the game: confirm runs the first action (the queue passes the application's quit),
// cancel the second (the queue's own close of the popup).
class ExitConfirmationPopupController final : public SmallPopup {
 public:
  class Factory
      : public di::PlaceholderFactory<ExitConfirmationPopupController*, std::function<void()>, std::function<void()>> {};

  gui::Button* confirmButton = nullptr;
  gui::Button* cancelButton = nullptr;

  void Inject(di::Injector& in) override;
  void Quit();
  void Cancel();

 protected:
  void Awake() override;

 private:
  std::function<void()> _quit;
  std::function<void()> _close;
};

// Introduces the booster or power-up a level has just unlocked: its icon and its one description.
class NewPowerUpPopupController final : public SmallPopup {
 public:
  class Factory : public di::PlaceholderFactory<NewPowerUpPopupController*, app::ResourceType> {};

  gui::Image* powerUpImage = nullptr;
  engine::GameObject* rainbowDescription = nullptr;
  engine::GameObject* bombBlasterDescription = nullptr;
  engine::GameObject* doubleRocketDescription = nullptr;
  engine::GameObject* hammerDescription = nullptr;
  engine::GameObject* sledgehammerDescription = nullptr;
  engine::GameObject* gloveDescription = nullptr;
  gui::Button* continueButton = nullptr;

  void Inject(di::Injector& in) override;
  app::ResourceType Booster() const { return _booster; }
  // The description that `type` shows; null for a type that has none.
  engine::GameObject* DescriptionOf(app::ResourceType type) const;
  void Continue();

 protected:
  void Awake() override;

 private:
  app::ResourceType _booster = app::ResourceType::None;
  ui::UIHelper* _uiHelper = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
};

// Tells the player of another way to pay; its button opens the shop and closes the notice.
class AlternativePaymentNotifPopupController final : public SmallPopup {
 public:
  class Factory : public di::PlaceholderFactory<AlternativePaymentNotifPopupController*> {};

  gui::Button* shopButton = nullptr;

  void Inject(di::Injector& in) override;
  void OpenShop();

 protected:
  void Awake() override;
  void Start() override;

 private:
  MetaGameStateManager* _metaGameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::ShopStateManager* _shopStateManager = nullptr;
  storage::GameData* _gameData = nullptr;
};

// The three popups' templates at their paths.
void RegisterSmallPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
