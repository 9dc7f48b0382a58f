// The fashion shop popup: one card per configured cash package (FashionGameConfig.fashionShopPackages, in
// order) and a play button that leaves for the map's levels, where cash is earned. It fades out while a store
// purchase's rewards are given and back in afterwards. Closing it returns the fashion scene to the state it
// was opened from (the task list, or Default).
#pragma once
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct FashionGameConfig;
struct ShopPackage;
class IGameStateManager;
}  // namespace tilvane::app
namespace tilvane::economy {
class ShopData;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class PopupUIController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::side_games {

class FashionGameStateManager;
class FashionShopOfferController;
class FashionShopOfferFactory;

class FashionShopController final : public ui::PopupController, public di::IInjectable {
 public:
  // Set by the template.
  engine::Transform* cardsContainer = nullptr;
  gui::Button* playButton = nullptr;

  void Inject(di::Injector& in) override;

  void OnPlayButtonClick();
  void OnEnterComplete() override {}
  void OnClose() override;
  void OnCloseComplete() override {}

  const std::vector<FashionShopOfferController*>& Cards() const { return _cards; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CreateOfferCards();
  void OnFadeIn();
  void OnFadeOut();

  app::IGameStateManager* _gameStateManager = nullptr;
  FashionGameStateManager* _fashionGameStateManager = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  economy::ShopData* _shopData = nullptr;
  FashionShopOfferFactory* _cardFactory = nullptr;
  const app::FashionGameConfig* _config = nullptr;
  ui::PopupUIController* _popupUI = nullptr;
  std::vector<FashionShopOfferController*> _cards;
  core::Event<>::Id _fadeOut = 0;
  core::Event<const app::ShopPackage&, bool>::Id _fadeIn = 0;
};

}  // namespace tilvane::side_games
