// The booster bar under the board: the three booster buttons with the overlay shown while one is armed
// (the dimming image, the boosters mask, each booster's description and selected marker). When made it
// hands the overlay to the scene's BoosterUIHandler, together with the level canvas it sits on.
#pragma once
#include <array>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::level {

class BoosterButtonController;
class BoosterUIHandler;

class BoosterBarController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<BoosterBarController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template; indexed by the board's Booster value (Glove 0, Sledgehammer 1, Hammer 2).
  std::array<BoosterButtonController*, 3> buttons{};
  engine::GameObject* blurImage = nullptr;
  engine::GameObject* boostersMask = nullptr;
  std::array<engine::GameObject*, 3> descriptions{};
  std::array<engine::GameObject*, 3> selectedMarkers{};

 protected:
  void Awake() override;

 private:
  BoosterUIHandler* _boosterUIHandler = nullptr;
};

}  // namespace tilvane::level
