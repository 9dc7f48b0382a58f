// The cards of the running personal offers: for each active offer, the placements of its type's properties
// at the place. Application-wide; main thread only.
#pragma once
#include "ui/UIPlacementProvider.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class OfferManager;
}

namespace tilvane::ui {

class OfferUIPlacementProvider : public UIPlacementProvider {
 public:
  void Inject(di::Injector& in);
  std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) override;

 private:
  economy::OfferManager* _offerManager = nullptr;
};

}  // namespace tilvane::ui
