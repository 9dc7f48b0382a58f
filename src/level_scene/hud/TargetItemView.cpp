/*
 * Builds the goal counter's look in code and pairs each counter with a view made from that
 * template. The recipe creates and injects the counter, hands it the view's parts, links the view
 * back to it and lastly gives the counter to the container. From then on the view writes its own
 * world position into the counter in LateUpdate. The view holds only a plain pointer, so the
 * counter must outlive it or the link must be cleared first.
 */
#include "level_scene/hud/TargetItemView.h"

#include <array>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/di/Resolve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::level {
namespace {

using engine::GameObject;

// Gives an object its rectangle, at offset zero unless told otherwise. The root needs one beyond
// layout, as LateUpdate looks it up to find the view's centre.
gui::RectTransform& Place(GameObject& go, engine::Vector2 size, engine::Vector2 at = {}) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

// A square cell: the icon fills its top, the number sits over the icon's lower right corner, and the tick
// takes the number's place.
void BuildTargetItem(GameObject& root) {
  root.SetName("TargetItem");
  Place(root, {130, 150});
  auto& view = root.AddComponent<TargetItemView>();

  // With centred anchors and pivots, the icon spans 15 - 55 = -40 to 70 in height and the number
  // -78 to -22, so the two overlap by 18 units.
  GameObject& icon = GameObject::Create("Icon", &root.transform());
  Place(icon, {110, 110}, {0, 15});
  view.iconImage = &icon.AddComponent<gui::Image>();
  view.iconImage->raycastTarget = false;

  GameObject& count = GameObject::Create("CountText", &root.transform());
  Place(count, {130, 56}, {0, -50});
  view.countText = &count.AddComponent<gui::Text>();
  view.countText->fontSize = 44;
  view.countText->alignment = gui::TextAnchor::MiddleCenter;
  view.countText->color = engine::Color::White();
  view.countText->raycastTarget = false;

  // The tick shares the number's offset and starts inactive, so a new view shows the number alone.
  GameObject& tick = GameObject::Create("Tick", &root.transform());
  Place(tick, {60, 60}, {0, -50});
  auto& skeleton = tick.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = "goal_tick";
  skeleton.startingAnimation = "idle";
  skeleton.startingLoop = true;
  view.tickSkeletonGraphic = &skeleton;
  tick.SetActive(false);

  // A quick swell for each gathered piece, short enough that a run of pieces reads as a run of pulses.
  view.animationConfig = {0.1f, 0.0f, 1.2f, board::Ease::OutQuad};
}

}  // namespace

// A view with no counter, no rectangle or no main camera skips the frame, and the counter keeps
// the last position it was given.
void TargetItemView::LateUpdate() {
  if (counter == nullptr) return;
  const auto* rect = gameObject().GetComponent<gui::RectTransform>();
  const engine::Camera* camera = engine::Camera::Main();
  if (rect == nullptr || camera == nullptr) return;
  counter->WorldPosition = rect->CenterInWorld(*camera);
}

namespace {

// Keeps the path and parent for every counter it makes. The container is held by reference, so it
// must outlive the recipe.
class TargetItemViewRecipe final : public TargetItemController::Factory::Recipe {
 public:
  TargetItemViewRecipe(di::DiContainer& container, std::string path, engine::Transform* parent)
      : _container(container), _path(std::move(path)), _parent(parent) {}

  TargetItemController* Create(board::TargetTracker* tracker) override {
    auto counter = std::make_unique<TargetItemController>();
    // The tracker differs for each counter, so it travels as an extra injection argument beside
    // what the container supplies.
    std::array<di::detail::FactoryArgument, 1> arguments{di::detail::MakeArgument<board::TargetTracker*>(tracker)};
    di::detail::InjectObject(_container, *counter, arguments);
    // The view follows the counter's state: a goal made while the heads-up display is gone still counts.
    if (GameObject* made = engine::Resources::TryInstantiate(_path, _parent)) {
      // The scale is set to one whatever the instance came with, so its size on screen follows
      // from its parents.
      made->transform().SetLocalScale(engine::Vector3::One());
      if (auto* view = made->GetComponent<TargetItemView>()) {
        counter->ShowIn(view->iconImage, view->countText, view->tickSkeletonGraphic, view->animationConfig);
        // The back link is what turns on the position updates in LateUpdate.
        view->counter = counter.get();
      }
    }
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Until the container adopts the counter, the unique_ptr frees it if a step above throws.
    TargetItemController* raw = counter.get();
    di::detail::Adopt(_container, std::make_unique<di::detail::OwnedHolder<TargetItemController>>(std::move(counter)));
    return raw;
  }

 private:
  di::DiContainer& _container;
  std::string _path;
  engine::Transform* _parent;
};

}  // namespace

void RegisterTargetItemTemplate(const std::string& path) {
  // A second call with the same path keeps the template already registered there.
  if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, BuildTargetItem);
}

std::unique_ptr<TargetItemController::Factory::Recipe> MakeTargetItemViewRecipe(di::DiContainer& container,
                                                                                std::string path,
                                                                                engine::Transform* parent) {
  return std::make_unique<TargetItemViewRecipe>(container, std::move(path), parent);
}

}  // namespace tilvane::level
