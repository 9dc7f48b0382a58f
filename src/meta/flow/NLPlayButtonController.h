// The play button of the NL event's main popup: without a ticket it opens the NL ticket popup; otherwise it
// picks the run's NL level when none is picked yet and opens the pre-level popup of that level's difficulty in
// the NL context.
#pragma once
#include "app/config/ShopPackage.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/di/PlaceholderFactory.h"
#include "meta/flow/MapPopupControllers.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::economy {
class ResourceManager;
}
namespace tilvane::gui {
class Button;
class Text;
}
namespace tilvane::level {
class LevelModelManager;
class PreLevelPopupFactory;
}  // namespace tilvane::level
namespace tilvane::live_events {
class NLLevelSelectionManager;
class NLTicketManager;
}  // namespace tilvane::live_events
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::meta {

// The popup that tells the player the NL tickets are used up and sells a refill for coins (the shop's NL
// ticket offer, at its discounted price when it has one). Short of coins, the coin shop opens on demand for
// the ticket popup; a refill closes the popup with the tickets full.
class NLTicketPopupController final : public TitledPopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NLTicketPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template; may be absent.
  gui::Button* refillButton = nullptr;
  gui::Text* price = nullptr;

  // What the refill costs.
  int ChargedPrice() const { return _offer.HasDiscount ? _offer.DiscountedPrice : _offer.Price; }
  void OnRefillClick();

 protected:
  void Start() override;

 private:
  economy::ResourceManager* _resourceManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::ShopPackage _offer;
};

// The popup that offers another NL level for coins (the NL configuration's price of a level change). Short
// of coins, the coin shop opens on demand for it; a paid change picks another level of the pool and closes.
class NLChangedLevelPopupController final : public TitledPopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NLChangedLevelPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template; may be absent.
  gui::Button* changeButton = nullptr;
  gui::Text* price = nullptr;

  int Price() const { return _price; }
  void OnChangeClick();

 protected:
  void Start() override;

 private:
  economy::ResourceManager* _resourceManager = nullptr;
  live_events::NLLevelSelectionManager* _nlLevelSelection = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  int _price = 0;
};

class NLPlayButtonController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; the level-change button may be absent.
  gui::Button* button = nullptr;
  gui::Button* changeLevelButton = nullptr;

  void OnPlayButtonClick();
  // Opens the popup that offers another NL level for coins.
  void OnChangeLevelClick();

 protected:
  void Start() override;

 private:
  // The pre-level popup closed without a play: the NL popup stays as it was.
  void OnPreLevelClosed() {}

  live_events::NLTicketManager* _nlTicketManager = nullptr;
  live_events::NLLevelSelectionManager* _nlLevelSelection = nullptr;
  level::LevelModelManager* _levelModelManager = nullptr;
  NLTicketPopupController::Factory* _ticketPopupFactory = nullptr;
  NLChangedLevelPopupController::Factory* _changedLevelPopupFactory = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  level::PreLevelPopupFactory* _normal = nullptr;
  level::PreLevelPopupFactory* _hard = nullptr;
  level::PreLevelPopupFactory* _superHard = nullptr;
};

// The NL main popup (titled, with its play and level-change buttons), the NL ticket popup and the changed-level
// popup, under their UIPrefabs paths.
void RegisterNLPopupTemplates(const app::UIPrefabs& prefabs);

}  // namespace tilvane::meta
