// The HUD's offer buttons (special, double and decorative double offer): each shows while its offer runs,
// asked of the offer manager whenever the HUD sets its buttons up and whenever the running offers change.
// Without an offer manager a button stays hidden.
#pragma once
#include "app/config/OfferType.h"
#include "economy/offers/OfferManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::economy {

class OfferButtonController : public engine::Component {
 public:
  explicit OfferButtonController(app::OfferType offerType) : _offerType(offerType) {}

  void Inject(di::Injector& in) { in.Optional(_offerManager); }
  void SetActiveState() { gameObject().SetActive(_offerManager != nullptr && _offerManager->IsOfferActive(_offerType)); }
  app::OfferType GetOfferType() const { return _offerType; }

 private:
  app::OfferType _offerType;
  OfferManager* _offerManager = nullptr;
};

class SpecialOfferButtonController final : public OfferButtonController {
 public:
  SpecialOfferButtonController() : OfferButtonController(app::OfferType::Special) {}
};
class DoubleOfferButtonController final : public OfferButtonController {
 public:
  DoubleOfferButtonController() : OfferButtonController(app::OfferType::Double) {}
};
class DecorativeDoubleOfferButtonController final : public OfferButtonController {
 public:
  DecorativeDoubleOfferButtonController() : OfferButtonController(app::OfferType::DecorativeDoubleOffer) {}
};

}  // namespace tilvane::economy
