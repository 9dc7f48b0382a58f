#include "live_events/screens/RopeTemplate.h"

#include <string>

#include "economy/screens/LuckyBetIconController.h"
#include "live_events/screens/IslandTreasureChestController.h"
#include "live_events/screens/MissionsIconController.h"
#include "live_events/screens/ParrotMessageController.h"
#include "live_events/screens/ParrotWithJarController.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RocketCannonRopeIconController.h"
#include "live_events/screens/RopeItemController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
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

// The treasure chest: the chest, its bar of the range's levels with the count, and five anchors above it for
// the rewards its badge shows.
IslandTreasureChestController& Chest(GameObject& rope) {
  GameObject& item = Hidden(Child(rope, "IslandTreasureChest"));
  Place(item, ItemSize);
  auto& chest = item.AddComponent<IslandTreasureChestController>();
  GameObject& body = Child(item, "Chest");
  Place(body, ItemSize);
  Picture(body, "icon_gem", Color::White(), true);
  chest.chest = &body.AddComponent<anim::SkeletonAnimation>();
  chest.chest->skeletonDataName = "island_chest";
  chest.button = &item.AddComponent<gui::Button>();
  GameObject& bar = Child(item, "ProgressBar");
  Place(bar, {110, 22}, {0, -64});
  Picture(bar, "pill", Color::FromHex("#5A3A1E"));
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "pill", Color::FromHex("#F2C14E"));
  chest.slider = &bar.AddComponent<gui::Slider>();
  chest.slider->fillRect = &fillRect;
  chest.slider->interactable = false;
  chest.currentStepText = &Label(bar, "Current", 18, {50, 22}, {-22, 0}, Color::White());
  chest.totalStepsText = &Label(bar, "Total", 18, {50, 22}, {22, 0}, Color::White());
  for (int i = 0; i < IslandTreasureChestController::MaxBadgeItems; ++i) {
    GameObject& anchor = Child(item, ("Badge" + std::to_string(i)).c_str());
    Place(anchor, {60, 60}, {-120.0f + 60.0f * static_cast<float>(i), 90});
    chest.badgeBones.push_back(&anchor.transform());
  }
  chest.itemScale = 0.6f;
  return chest;
}

// The parrot with its jar: the skeleton that shows the jar and its bar, the streak's number, the time left
// (or the title of a permanent event), the effects, and the bubble of its message; a tap opens its popup.
ParrotWithJarController& ParrotWithJar(GameObject& rope) {
  GameObject& item = Hidden(Child(rope, "ParrotWithJar"));
  Place(item, ItemSize);
  auto& parrot = item.AddComponent<ParrotWithJarController>();
  parrot.button = &item.AddComponent<gui::Button>();
  GameObject& body = Child(item, "Parrot");
  Place(body, ItemSize);
  Picture(body, "sprites/ParrotProgressionEventJar1", Color::White(), true).preserveAspect = true;
  parrot.parrot = &body.AddComponent<anim::SkeletonAnimation>();
  parrot.parrot->skeletonDataName = "parrot_with_jar";
  // The jar's bar sits under the parrot and moves with it.
  GameObject& jarBar = Child(item, "ProgressBar");
  Place(jarBar, {100, 16}, {0, -66});
  Picture(jarBar, "pill", Color::FromHex("#F2C14E"));
  parrot.levelNumber = &Label(item, "Step", 30, {60, 40}, {0, 0}, Color::White());
  parrot.timerController = &Label(item, "Timer", 20, {120, 28}, {0, -88}, Ink);
  GameObject& title = Hidden(Child(item, "TilaTilaTitle"));
  Place(title, {120, 28}, {0, -88});
  Label(title, "Text", 20, {120, 28}, {}, Ink).SetText("Tila Tila");
  parrot.tilaTilaTitle = &title;
  GameObject& vfx = Hidden(Child(item, "Vfx"));
  Place(vfx, {140, 140});
  Picture(vfx, "circle", Color{1.0f, 0.9f, 0.4f, 0.35f});
  parrot.vfx = &vfx;
  GameObject& extra = Hidden(Child(item, "VfxExtra"));
  Place(extra, {190, 190});
  Picture(extra, "circle", Color{1.0f, 0.75f, 0.3f, 0.35f});
  parrot.vfxExtra = &extra;
  // The bubble beside the parrot; a tap fades it.
  GameObject& bubble = Child(item, "Message");
  Place(bubble, {260, 90}, {190, 20});
  Picture(bubble, "panel", Color{1, 1, 1, 0.95f}, true);
  auto& message = bubble.AddComponent<ParrotMessageController>();
  message.canvasGroup = &bubble.AddComponent<gui::CanvasGroup>();
  message.canvasGroup->alpha = 0.0f;
  message.button = &bubble.AddComponent<gui::Button>();
  message.messageText = &Label(bubble, "Text", 22, {240, 80}, {}, Ink);
  message.messageKeys = {"parrot.firstJar", "parrot.winsInARow", "parrot.jarsFull", "parrot.allJarsFull"};
  message.messages = {"My first jar! {0} in a row!", "{0} wins in a row, keep going!", "{0} jars full, what a streak!",
                      "All {0} jars are full!"};
  parrot.parrotMessage = &message;
  return parrot;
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

  rope.islandTreasureChestController = &Chest(skeletonObject);
  ParrotWithJarController& parrot = ParrotWithJar(skeletonObject);
  rope.parrotWithJarController = &parrot;
  rope.parrotButton = parrot.button;
  RopeItemController& cannon = Item(skeletonObject, "RocketCannonIcon", "dot", Color::FromHex("#E8743B"));
  rope.rocketCannonController = &cannon;
  // The cannon's icon shows the streak; a tap opens its information popup.
  auto& cannonIcon = cannon.gameObject().AddComponent<RocketCannonRopeIconController>();
  cannonIcon.button = &cannon.gameObject().AddComponent<gui::Button>();
  GameObject& cannonSkeleton = Child(cannon.gameObject(), "Icon");
  Place(cannonSkeleton, {70, 70});
  cannonIcon.icon = &cannonSkeleton.AddComponent<anim::SkeletonAnimation>();
  cannonIcon.icon->skeletonDataName = "rocket_cannon_icon";
  rope.missionsIconController = &Item(skeletonObject, "MissionsIcon", "icon_star", Color::White());
  // Under the icon, the current step's reward, shown when the win opens it.
  auto& missionsIcon = rope.missionsIconController->gameObject().AddComponent<MissionsIconController>();
  GameObject& missionsReward = Child(rope.missionsIconController->gameObject(), "Rewards");
  Place(missionsReward, {120, 50}, {0, -75});
  missionsIcon.rewards = &missionsReward.AddComponent<gui::CanvasGroup>();
  missionsIcon.rewardText = &Label(missionsReward, "Count", 34, {120, 50}, {}, Color::White());

  // The lucky-bet icon shows itself; it sits at the rope's knot, above the hanging items.
  GameObject& luckyBet = Child(root, "LuckyBetIcon");
  AtTop(Place(luckyBet, ItemSize, {0, -10}));
  Picture(luckyBet, "icon_coin");
  rope.luckyBetIconController = &luckyBet.AddComponent<economy::LuckyBetIconController>();
  return rope;
}

}  // namespace tilvane::live_events
