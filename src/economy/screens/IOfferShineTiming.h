// How the card shines of an offer or pass popup are timed across its cards: the screens above own the shine
// timing, and the composition binds it. Without one the shines do not play.
#pragma once
#include <vector>

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::economy {

class ShopShineEffect;

class IOfferShineTiming {
 public:
  virtual ~IOfferShineTiming() = default;
  // Times the groups' shines on `popup` for as long as it lives; group 0 first.
  virtual void SetupShineTimings(engine::GameObject& popup, const std::vector<std::vector<ShopShineEffect*>>& groups) = 0;
};

}  // namespace tilvane::economy
