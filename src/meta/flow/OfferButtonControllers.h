// The HUD's offer buttons (special, double and decorative double offer): each is shown by its offer's state.
// No offer of these kinds can be active until the offers feature brings them, so each hides itself.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

class OfferButtonController : public engine::Component {
 public:
  virtual void SetActiveState() { gameObject().SetActive(false); }
};

class SpecialOfferButtonController final : public OfferButtonController {};
class DoubleOfferButtonController final : public OfferButtonController {};
class DecorativeDoubleOfferButtonController final : public OfferButtonController {};

}  // namespace tilvane::meta
