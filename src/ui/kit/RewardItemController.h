// One reward of a list, placed under the transform it is given.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class RewardItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardItemController*, app::ShopItem, engine::Transform*> {};

  void Inject(di::Injector& in) override { in.Arg(_shopItem).Arg(_parent); }

  const app::ShopItem& ShopItem() const { return _shopItem; }
  engine::Transform* Parent() const { return _parent; }

 private:
  app::ShopItem _shopItem;
  engine::Transform* _parent = nullptr;
};

}  // namespace tilvane::ui
