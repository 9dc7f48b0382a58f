#include "live_events/screens/RopeTemplate.h"

#include "economy/screens/LuckyBetBadgeController.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::live_events {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr engine::Vector2 RopeSize{120, 560};
constexpr engine::Vector2 ItemSize{100, 100};

// Anchors a part at the rope's top centre.
void AtTop(gui::RectTransform& rect) { rect.anchorMin = rect.anchorMax = {0.5f, 1.0f}; }

RopeItemController& Item(GameObject& rope, const char* name, const char* sprite, Color color) {
  GameObject& item = Hidden(Child(rope, name));
  Place(item, ItemSize);
  Picture(item, sprite, color, true);
  return item.AddComponent<RopeItemController>();
}

}  // namespace

RopeController& BuildRope(GameObject& parent, engine::Vector2 at) {
  GameObject& root = Child(parent, "Rope");
  // The rope hangs down from `at`: its pivot is its top.
  auto& rect = Place(root, RopeSize, at);
  rect.pivot = {0.5f, 1.0f};
  auto& rope = root.AddComponent<RopeController>();

  // The skeleton's places are in its own space, the rope's top centre; the cord and the items are its
  // children, so an empty rope hides with its skeleton.
  GameObject& skeletonObject = Child(root, "RopeSkeleton");
  AtTop(Place(skeletonObject, {0, 0}));
  GameObject& cord = Child(skeletonObject, "Cord");
  Place(cord, {10, RopeSize.y}, {0, -RopeSize.y / 2});
  Picture(cord, "white", Color::FromHex("#8A6A45"));
  auto& skeleton = skeletonObject.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = "rope";
  rope.ropeSkeleton = &skeleton;

  rope.islandTreasureChestController = &Item(skeletonObject, "IslandTreasureChest", "icon_gem", Color::White());
  RopeItemController& parrot = Item(skeletonObject, "ParrotWithJar", "dot", Color::FromHex("#3FA34D"));
  rope.parrotWithJarController = &parrot;
  rope.parrotButton = &parrot.gameObject().AddComponent<gui::Button>();
  // The jar's bar sits under the parrot and moves with it.
  GameObject& jarBar = Child(parrot.gameObject(), "ProgressBar");
  Place(jarBar, {100, 16}, {0, -66});
  Picture(jarBar, "pill", Color::FromHex("#F2C14E"));
  rope.rocketCannonController = &Item(skeletonObject, "RocketCannonIcon", "dot", Color::FromHex("#E8743B"));
  rope.missionsIconController = &Item(skeletonObject, "MissionsIcon", "icon_star", Color::White());

  // The lucky-bet icon shows itself; it sits at the rope's knot, above the hanging items.
  GameObject& luckyBet = Child(root, "LuckyBetIcon");
  AtTop(Place(luckyBet, ItemSize, {0, -10}));
  Picture(luckyBet, "icon_coin");
  rope.luckyBetIconController = &luckyBet.AddComponent<economy::LuckyBetBadgeController>();
  return rope;
}

}  // namespace tilvane::live_events
