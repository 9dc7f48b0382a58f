// The popup of a personal offer (special or starter, double or decorative double): its title, one card per
// package of the running offer with its goods and a store purchase button, and the time left. A tap buys the
// package through the shop; the popup closes itself when its offer ends (bought or run out). Made by the
// map's popup handlers from the template its offer names; it lays out its cards in the template's panel
// when it starts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/config/OfferType.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::economy {

class IOfferShineTiming;
class OfferManager;
class PurchaseButtonController;
class ShopManager;
class ShopShineEffect;

class OfferPopupController : public ui::PopupController, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

  // The offer shown: the first of the candidates that runs; None when none does.
  app::OfferType ShownOffer() const { return _shown; }
  const std::vector<PurchaseButtonController*>& Buttons() const { return _buttons; }
  gui::Text* TimerText() const { return _timer; }
  // One group per card, left to right.
  const std::vector<std::vector<ShopShineEffect*>>& ShineGroups() const { return _shines; }

 protected:
  explicit OfferPopupController(std::vector<app::OfferType> candidates) : _candidates(std::move(candidates)) {}

 private:
  void Build();
  void OnOffersChanged();

  std::vector<app::OfferType> _candidates;
  OfferManager* _offerManager = nullptr;
  ShopManager* _shopManager = nullptr;
  IOfferShineTiming* _shineTiming = nullptr;
  std::vector<std::vector<ShopShineEffect*>> _shines;
  app::OfferType _shown = app::OfferType::None;
  std::vector<PurchaseButtonController*> _buttons;
  gui::Text* _timer = nullptr;
  std::uint64_t _offersChanged = 0;
  std::int64_t _lastShownSeconds = -1;
};

// The popup of the personal offer of type 2, which also shows the starter offer.
class SpecialOfferPopupController final : public OfferPopupController {
 public:
  class Factory : public di::PlaceholderFactory<SpecialOfferPopupController*, std::string> {};
  SpecialOfferPopupController() : OfferPopupController({app::OfferType::Special, app::OfferType::Starter}) {}
};

// The double offer's popup, which also shows the decorative double offer.
class DoubleOfferPopupController final : public OfferPopupController {
 public:
  class Factory : public di::PlaceholderFactory<DoubleOfferPopupController*, std::string> {};
  DoubleOfferPopupController() : OfferPopupController({app::OfferType::Double, app::OfferType::DecorativeDoubleOffer}) {}
};

// A shine strip over a card `width` wide, hidden until it sweeps.
ShopShineEffect& AddShine(engine::GameObject& card, float width);

// "23:59:58": the hours, minutes and seconds of a span; "00:00:00" for none.
std::string FormatTimeLeft(std::int64_t seconds);

}  // namespace tilvane::economy
