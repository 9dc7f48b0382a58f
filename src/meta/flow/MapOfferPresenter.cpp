/*
 * Turns an offer's type into a request to the map's popup queue. The relay is optional and holds
 * this presenter from Initialize to Dispose; the popup manager is a required injection, since each
 * offer shown here goes through it.
 */
#include "meta/flow/MapOfferPresenter.h"

#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void MapOfferPresenter::Inject(di::Injector& in) { in(_popupManager).Optional(_relay); }

void MapOfferPresenter::Initialize() {
  if (_relay) _relay->SetPresenter(this);
}

void MapOfferPresenter::Dispose() {
  if (_relay) _relay->ClearPresenter(this);
}

// The result is the queue's own answer; for ExtraMove and None nothing is queued and the result is
// false.
bool MapOfferPresenter::ShowOfferPopup(app::OfferType type) {
  switch (type) {
    case app::OfferType::Starter:
    case app::OfferType::Special: return _popupManager->QueuePopup<SpecialOfferPopupHandler>();
    case app::OfferType::Double: return _popupManager->QueuePopup<DoubleOfferPopupHandler>();
    case app::OfferType::DecorativeDoubleOffer: return _popupManager->QueuePopup<DecorativeDoubleOfferPopupHandler>();
    case app::OfferType::ExtraMove:
    case app::OfferType::None: break;
  }
  return false;
}

}  // namespace tilvane::meta
