// The popup that sells one package of a power-up or in-level booster for coins, from the shop's packages.
// Buying with enough coins takes the price, grants the package, closes the popup and runs the opener's
// callback; with too few coins the shop opens (in-match for boosters, pre-match for power-ups) and the
// popup stays. Closing it any other way runs nothing.
#pragma once
#include <functional>

#include "app/config/ResourceType.h"
#include "app/config/CoreLevelContext.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::app {
struct PurchasableItem;
struct ShopPackages;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::economy {

class ResourceManager;

class BuyItemPopupController : public ui::PopupController, public di::IInjectable {
 public:
  // Create(resource type, level context, called after a purchase).
  class Factory : public di::PlaceholderFactory<BuyItemPopupController*, app::ResourceType, app::CoreLevelContext,
                                                std::function<void()>> {};

  void Inject(di::Injector& in) override;

  // The package sold for a power-up (2-4) or booster (5-7); other kinds are out of range.
  static const app::PurchasableItem& PackageOf(const app::ShopPackages& packages, app::ResourceType type);

  // Set by the template.
  gui::Text* titleText = nullptr;
  gui::Text* countText = nullptr;
  gui::Text* priceText = nullptr;
  gui::Button* buyButton = nullptr;

  app::ResourceType GetResourceType() const { return _resourceType; }
  app::CoreLevelContext GetCoreLevelContext() const { return _coreLevelContext; }
  // Pays and grants; true when the package was bought.
  bool OnBuyButtonClick();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;

 private:
  app::ResourceType _resourceType = app::ResourceType::None;
  app::CoreLevelContext _coreLevelContext = app::CoreLevelContext::Main;
  std::function<void()> _onComplete;
  bool _bought = false;
  app::ShopPackages* _shopPackages = nullptr;
  ResourceManager* _resourceManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::economy
