// The view of one goal counter in the heads-up display: the goal's icon, its number and the tick that
// replaces the number once the goal is reached, with the icon's pulse settings. Made from the goal counter
// template under the goals container, one per goal of the level, in the level's order; the counter itself
// (TargetItemController) lives as long as the level and fills these parts. Each frame the view tells its
// counter where it stands in the board's world, so gathered pieces fly to the counter wherever the camera is.
#pragma once
#include <memory>
#include <string>

#include "board/model/data/AnimationConfig.h"
#include "level_scene/TargetItemController.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::di {
class DiContainer;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::level {

class TargetItemView final : public engine::Component {
 public:
  // Set by the template.
  gui::Image* iconImage = nullptr;
  gui::Text* countText = nullptr;
  anim::SkeletonAnimation* tickSkeletonGraphic = nullptr;
  board::AnimationConfig animationConfig;

  // Set by the factory that makes the counter with this view.
  TargetItemController* counter = nullptr;

 protected:
  void LateUpdate() override;
};

// Registers the goal counter template at `path` (once).
void RegisterTargetItemTemplate(const std::string& path);

// Makes each counter with its view from the template at `path` under `parent`; the counters belong to
// `container`, the views to the scene.
std::unique_ptr<TargetItemController::Factory::Recipe> MakeTargetItemViewRecipe(di::DiContainer& container,
                                                                                std::string path,
                                                                                engine::Transform* parent);

}  // namespace tilvane::level
