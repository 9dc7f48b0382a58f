// Application-wide object of the side games.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/DoublePurchasablePackage.h"
#include "platform/engine/Component.h"

namespace tilvane::side_games {

class FashionOfferManager : public engine::Component {
 public:
  ~FashionOfferManager() override;

  // Whether the map may open the fashion offer, and the offer's package; until the offer arrives with its
  // feature, what a test or tool sets.
  bool CanShowOffer() const { return IsOfferAvailable; }
  const app::DoublePurchasablePackage& GetCurrentDoubleOffer() const { return CurrentDoubleOffer; }
  bool IsOfferAvailable = false;
  app::DoublePurchasablePackage CurrentDoubleOffer;
};

}  // namespace tilvane::side_games
