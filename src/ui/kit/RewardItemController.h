// A small reward label that rides on a bone of a skeletal animation: the reward's icon and count ("x" shown
// for every kind but infinite lives, whose minutes show instead). Every frame it takes the bone's world
// position at depth 0 and its own scale.
#pragma once
#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIHelper;

class RewardItemController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RewardItemController*, app::ShopItem, engine::Transform*> {};

  float scale = 1.0f;
  // Set by the template.
  gui::Image* image = nullptr;
  gui::Text* countText = nullptr;
  engine::GameObject* xText = nullptr;
  engine::GameObject* minutesText = nullptr;

  void Inject(di::Injector& in) override;

  const app::ShopItem& ShopItem() const { return _shopItem; }
  engine::Transform* Parent() const { return _boneToFollow; }

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;

  app::ShopItem _shopItem;
  engine::Transform* _boneToFollow = nullptr;
  UIHelper* _uiHelper = nullptr;
};

}  // namespace tilvane::ui
