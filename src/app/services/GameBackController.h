// The device's back button goes to the shop first: a showing shop is closed and the press consumed, so the
// scene's own back handling does not also run.
#pragma once

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class IShopState;

class GameBackController {
 public:
  GameBackController() = default;
  explicit GameBackController(IShopState& shop) : _shop(&shop) {}

  // The shop is optional: until it is bound every press goes to the scene.
  void Inject(di::Injector& in);

  // True when the press was consumed.
  bool OnBack();

 private:
  IShopState* _shop = nullptr;
};

}  // namespace tilvane::app
