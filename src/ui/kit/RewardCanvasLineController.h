// A two-row line of rewards beside a cheering character: the first FirstLineCount rewards in the first row,
// the rest in the second, each at RewardScale. The character cheers in its edition's way.
#pragma once
#include <vector>

#include "app/config/ShopItem.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class RewardCanvasLineController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr int FirstLineCount = 6;
  static constexpr float RewardScale = 1.7f;

  // Set by the template.
  engine::Transform* firstLine = nullptr;
  engine::Transform* secondLine = nullptr;
  anim::SkeletonAnimation* character = nullptr;

  void Inject(di::Injector& in) override;
  void Setup(const std::vector<app::ShopItem>& items);

 protected:
  void Awake() override;

 private:
  ResourceItemController::Factory* _resourceItemFactory = nullptr;
  const app::BuildConfigs* _buildConfig = nullptr;
};

}  // namespace tilvane::ui
