// How the offers open an offer's popup: the map scene, which owns the popup queue, registers its presenter
// on the application-wide relay while it lives; without one (another scene, a test, a tool) no offer popup
// opens.
#pragma once
#include "app/config/OfferType.h"

namespace tilvane::economy {

class IOfferPresenter {
 public:
  virtual ~IOfferPresenter() = default;
  // True when a popup for the offer was opened or queued.
  virtual bool ShowOfferPopup(app::OfferType type) = 0;
};

// Application-wide. The presenter is not owned and unregisters itself before it goes.
class OfferPopupRelay {
 public:
  void SetPresenter(IOfferPresenter* presenter) { _presenter = presenter; }
  void ClearPresenter(const IOfferPresenter* presenter) {
    if (_presenter == presenter) _presenter = nullptr;
  }
  bool ShowOfferPopup(app::OfferType type) { return _presenter != nullptr && _presenter->ShowOfferPopup(type); }

 private:
  IOfferPresenter* _presenter = nullptr;
};

}  // namespace tilvane::economy
