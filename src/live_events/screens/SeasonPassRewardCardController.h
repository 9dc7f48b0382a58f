// One reward of a pass's ready-rewards popup: the resource's picture and count, a ribbon with the duration
// for an infinite resource, the extra-move mark, on the popup's card background.
#pragma once
#include <string>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIHelper;
}

namespace tilvane::live_events {

class SeasonPassRewardCardController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<SeasonPassRewardCardController*, app::ShopItem> {};
  void Inject(di::Injector& in) override;

  gui::Image* itemImage = nullptr;
  gui::Text* amountText = nullptr;
  engine::GameObject* infiniteRibbon = nullptr;
  gui::Text* infiniteAmount = nullptr;
  gui::Image* cardImage = nullptr;
  engine::GameObject* extraMoveNumber = nullptr;

  void SetCard(const std::string& cardSprite);
  const app::ShopItem& Reward() const { return _rewardItem; }

 protected:
  void Awake() override;

 private:
  app::ShopItem _rewardItem;
  ui::UIHelper* _uiHelper = nullptr;
};

}  // namespace tilvane::live_events
