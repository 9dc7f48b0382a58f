// Application-wide object of the side games.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::side_games {

class FashionOfferManager : public engine::Component {
 public:
  ~FashionOfferManager() override;
};

}  // namespace tilvane::side_games
