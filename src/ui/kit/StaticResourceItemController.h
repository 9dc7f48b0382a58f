// A non-interactive icon of one resource with its amount ("x" and the count, or for the time-limited kinds a
// ribbon with the time), which can fly to a point. Used inside reward box badges.
#pragma once
#include <functional>

#include "app/config/ResourceType.h"
#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIHelper;

class StaticResourceItemController final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template; each may be missing.
  gui::Image* image = nullptr;
  gui::Text* countText = nullptr;
  engine::GameObject* infiniteRibbon = nullptr;
  gui::Text* minutesText = nullptr;
  gui::Text* infiniteRibbonMinutesText = nullptr;
  engine::GameObject* extraMoveBoosterText = nullptr;

  void Inject(di::Injector& in) override;

  void SetItemData(app::ResourceType resourceType, int amount);
  // Scales to targetScale while moving to the world position, both over the config's Duration with its Easing.
  void MoveItem(engine::Vector3 targetPosition, float targetScale, const board::AnimationConfig& config,
                std::function<void()> onComplete);

  app::ResourceType ResourceType() const { return _type; }

 private:
  UIHelper* _uiHelper = nullptr;
  app::ResourceType _type = app::ResourceType::None;
};

}  // namespace tilvane::ui
