// A personal offer's card in a placement slot (the lives popup's row, the shop): the offer's title for the
// place, its time left and a button that opens the offer's popup. It hides itself once its offer no longer
// runs. Made from the template its offer's placement names (RegisterOfferPlacementCardTemplate); main thread
// only.
#pragma once
#include <cstdint>
#include <string>

#include "app/config/OfferType.h"
#include "app/config/OfferPlacementInfo.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::economy {

class OfferManager;
class OfferPopupRelay;

class OfferPlacementCardController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  app::OfferType offerType = app::OfferType::None;
  app::UIPlacement placement = app::UIPlacement::None;
  gui::Text* titleText = nullptr;
  gui::Text* timerText = nullptr;
  gui::Button* button = nullptr;

  // Opens the offer's popup while the offer runs; true when one opened or was queued.
  bool OnButtonClick();

 protected:
  void Start() override;
  // Once a second: the time left, or the card hidden once the offer has ended.
  void Update() override;

 private:
  OfferManager* _offerManager = nullptr;
  OfferPopupRelay* _relay = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  std::int64_t _lastShownSeconds = -1;
};

// Registers the card of an offer of `type` shown at `placement` under the template path `path` (the caller
// checks that the path is inside the resource root).
void RegisterOfferPlacementCardTemplate(const std::string& path, app::OfferType type, app::UIPlacement placement);

}  // namespace tilvane::economy
