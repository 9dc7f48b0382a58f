// The tags that mark the reward pass's discounted shop packages: once, when the view starts, `tag1` shows
// when the first package the player would buy now (discounted while the discount window is open) has a shop
// discount, `tag2` likewise for the second package. Main thread only.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::economy {
class ShopManager;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class BaseSeasonPassFacade;

class RewardPassShouldShowTagController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  engine::GameObject* tag1 = nullptr;
  engine::GameObject* tag2 = nullptr;
  BaseSeasonPassFacade* facade = nullptr;

 protected:
  void Start() override;

 private:
  economy::ShopManager* _shopManager = nullptr;
};

}  // namespace tilvane::live_events
