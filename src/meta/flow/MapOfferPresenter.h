// The map's way of opening the personal offers' popups: the starter offer and the offer of type 2 through the
// latter's handler, the double and decorative double offers through theirs, all in the map's popup queue. It
// registers on the offers' relay while the map scene lives. The extra-move offer shows in the lose popup,
// not here.
#pragma once
#include "economy/offers/IOfferPresenter.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class PopupManager;

class MapOfferPresenter final : public economy::IOfferPresenter, public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;
  bool ShowOfferPopup(app::OfferType type) override;

 private:
  economy::OfferPopupRelay* _relay = nullptr;
  PopupManager* _popupManager = nullptr;
};

}  // namespace tilvane::meta
