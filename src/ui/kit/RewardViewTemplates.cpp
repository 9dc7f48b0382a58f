/*
 * Builds the reward views in code and registers each builder under its prefab path. A builder
 * receives a root object, adds the controller and the child objects, and stores pointers to them
 * in the controller's public fields, which the controller later reads. Several paths share a
 * builder, so a change to one layout reaches every view registered with it. Children are created
 * from back to front, so their order is part of the layout.
 */
#include "ui/kit/RewardViewTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/ResourceAmountController.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "ui/kit/ResourceItemController.h"
#include "ui/kit/RewardBoxBadgeController.h"
#include "ui/kit/RewardBoxController.h"
#include "ui/kit/RewardItemController.h"
#include "ui/kit/RewardsCanvasController.h"
#include "ui/kit/RewardsCanvasTeamChestController.h"
#include "ui/kit/StaticResourceItemController.h"

namespace tilvane::ui {
namespace {

using namespace gui::widgets;

// Shared by both full-screen reward canvases.
constexpr int ScreenSortingOrder = 500;
constexpr engine::Color Cream{1.0f, 0.97f, 0.9f, 1.0f};

// The first registration of a path wins: an empty path is ignored, and a path that already has a
// template keeps it. That makes repeated calls to Register harmless, and lets a template
// registered earlier stand in for the one built here.
template <class Build>
void RegisterOnce(const std::string& path, Build build) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, build);
}

// Places for the badges of the box's rewards, two rows of seven above and below it. A row lays out only the
// places its rewards activate, centred over the box.
void AddBadgePlaces(engine::GameObject& box, RewardBoxController& controller) {
  // 14 / 2 gives 7 places per row. Keep MaxRewards even: 15 / 2 is also 7, which would leave 14
  // places, and the fifteenth badge would settle on the box itself.
  constexpr int PerRow = RewardBoxController::MaxRewards / 2;
  for (int r = 0; r < 2; ++r) {
    engine::GameObject& rowObject = Child(box, r == 0 ? "BadgeRowAbove" : "BadgeRowBelow");
    // The row is 700 wide, enough for seven places of 80 with six gaps of 20, 680 in all.
    Place(rowObject, {100.0f * PerRow, 80}, {0, r == 0 ? 170.0f : -170.0f});
    auto& row = rowObject.AddComponent<gui::HorizontalLayoutGroup>();
    row.spacing = 20;
    row.childAlignment = gui::TextAnchor::MiddleCenter;
    // The first row takes indexes 0 to 6, the second 7 to 13. They are pushed in that order, and
    // OpenBox fills them by index, so nine rewards put seven above the box and two below.
    for (int i = r * PerRow; i < (r + 1) * PerRow; ++i) {
      const std::string name = "BadgePlace" + std::to_string(i);
      engine::GameObject& place = Child(rowObject, name.c_str());
      Place(place, {80, 80});
      // Inactive until OpenBox needs it; an active but unused place would push the row off centre.
      place.SetActive(false);
      controller.badgeTargetPositions.push_back(&place.transform());
    }
  }
}

}  // namespace

// The common item view, registered for twelve paths. The amount and the infinite ribbon lie on the
// same spot, (0, -50), so they are alternatives and would cover each other if shown together.
void RewardViewTemplates::BuildResourceItem(engine::GameObject& root) {
  Place(root, {120, 140});
  auto& item = root.AddComponent<ResourceItemController>();
  engine::GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 15});
  item.image = &Picture(icon, "coin");
  engine::GameObject& amount = Child(root, "Amount");
  Place(amount, {120, 40}, {0, -50});
  auto& label = amount.AddComponent<ResourceAmountController>();
  label.countText = &Label(amount, "Count", 34, {120, 40}, {}, engine::Color::White());
  item.resourceAmountController = &label;
  engine::GameObject& ribbon = Child(root, "InfiniteRibbon");
  Place(ribbon, {110, 40}, {0, -50});
  Picture(ribbon, "panel", engine::Color{0.85f, 0.2f, 0.3f, 1.0f});
  item.minutesText = &Label(ribbon, "Minutes", 30, {110, 40}, {}, engine::Color::White());
  item.infiniteRibbon = &ribbon;
  engine::GameObject& extra = Child(root, "ExtraMoves");
  Place(extra, {60, 40}, {30, 35});
  Label(extra, "Text", 28, {60, 40}, {}, engine::Color::White()).SetText("+5");
  item.extraMoveBoosterText = &extra;
  // These are the holding objects, not the labels inside them, so switching one off also hides its
  // background.
  item.texts = {&amount, &ribbon, &extra};
  item.animationConfig = {0.3f, 0.0f, 0.0f, tween::Ease::OutBack};
  auto& fitter = root.AddComponent<ContentSizeFitterUpdater>();
  fitter.rootRectTransform = root.GetComponent<gui::RectTransform>();
  item.contentSizeFitterUpdater = &fitter;
}

// The graphic, the skeleton and the badge places hang on the root, while the bubble and its
// buttons hang on a container of their own. SetupRewardBubble mirrors that container, and nothing
// outside it is turned.
void RewardViewTemplates::BuildRewardBox(engine::GameObject& root) {
  Place(root, {160, 160});
  auto& box = root.AddComponent<RewardBoxController>();
  engine::GameObject& graphic = Child(root, "Box");
  Place(graphic, {160, 160});
  // The picture and the skeleton sit on one object, so deactivating boxGraphic's object after a
  // claim hides both.
  box.boxGraphic = &Picture(graphic, "Board/Item/SurpriseBox");
  auto& skeleton = graphic.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = "reward_box";
  box.skeletonGraphic = &skeleton;
  // The step between badge starts: with 14 badges the last one leaves after 13 * 0.15 = 1.95.
  box.itemMoveBaseDelay = 0.15f;
  AddBadgePlaces(root, box);

  engine::GameObject& presentation = Child(root, "RewardPresentation");
  Place(presentation, {160, 160});
  box.rewardPresentationContainer = &presentation.transform();
  box.rewardsBubbleButton = &PressButton(presentation, "RewardsBubbleButton", "white", {160, 160}, {});
  // Transparent rather than inactive, because the button must still take taps over the box. The
  // line relies on PressButton putting an Image on the button's object.
  box.rewardsBubbleButton->gameObject().GetComponent<gui::Image>()->color = engine::Color::Clear();
  // Stands 180 above the box's centre. A downward bubble scales the container's y by -1, which
  // brings it to -180, below the box, with no second layout.
  engine::GameObject& bubble = Child(presentation, "RewardsBubble");
  Place(bubble, {420, 180}, {0, 180});
  Picture(bubble, "panel", Cream);
  auto& grid = bubble.AddComponent<gui::GridLayoutGroup>();
  // The cell matches the 120 by 140 root of BuildResourceItem. The bubble's width of 420 holds
  // three cells, 360, but not a fourth.
  grid.cellSize = {120, 140};
  box.rewardsBubble = &bubble.transform();
  // The same object in two roles: rewardsBubble is the parent of the item views, and
  // gridLayoutGroup is where SetupRewardBubble looks up the grid component.
  box.gridLayoutGroup = &bubble.transform();
  // Far larger than the box and invisible, so that a tap almost anywhere closes the bubble.
  // Created after the bubble, it lies over it, and a tap on the rewards closes it too.
  // SetupRewardBubble hides it until the bubble opens.
  box.rewardsBubbleCloseButton = &PressButton(presentation, "RewardsBubbleCloseButton", "white", {2000, 4000}, {});
  box.rewardsBubbleCloseButton->gameObject().GetComponent<gui::Image>()->color = engine::Color::Clear();
}

// The frame is a sibling of the content, so it can be hidden without touching the reward. The item
// and the coin both hang under the content and move with it.
void RewardViewTemplates::BuildRewardBoxBadge(engine::GameObject& root) {
  Place(root, {110, 110});
  auto& badge = root.AddComponent<RewardBoxBadgeController>();
  engine::GameObject& frame = Child(root, "Frame");
  Place(frame, {110, 110});
  Picture(frame, "panel_light");
  badge.badgeGraphic = &frame;
  engine::GameObject& content = Child(root, "Content");
  Place(content, {110, 110});
  badge.content = &content.transform();
  engine::GameObject& itemObject = Child(content, "Item");
  Place(itemObject, {100, 100});
  auto& item = itemObject.AddComponent<StaticResourceItemController>();
  engine::GameObject& icon = Child(itemObject, "Icon");
  Place(icon, {80, 80}, {0, 10});
  item.image = &Picture(icon, "coin");
  item.countText = &Label(itemObject, "Count", 30, {100, 36}, {0, -38}, engine::Color::White());
  engine::GameObject& ribbon = Child(itemObject, "InfiniteRibbon");
  // On the same spot as the count, (0, -38), so only one of the two should show at a time.
  Place(ribbon, {100, 36}, {0, -38});
  Picture(ribbon, "panel", engine::Color{0.85f, 0.2f, 0.3f, 1.0f});
  item.infiniteRibbonMinutesText = &Label(ribbon, "Minutes", 28, {100, 36}, {}, engine::Color::White());
  item.infiniteRibbon = &ribbon;
  engine::GameObject& extra = Child(itemObject, "ExtraMoves");
  Place(extra, {50, 36}, {28, 30});
  Label(extra, "Text", 26, {50, 36}, {}, engine::Color::White()).SetText("+5");
  item.extraMoveBoosterText = &extra;
  badge.staticResourceItemController = &item;
  engine::GameObject& coin = Child(content, "CoinSpine");
  Place(coin, {80, 80});
  Picture(coin, "coin");
  auto& coinSkeleton = coin.AddComponent<anim::SkeletonAnimation>();
  coinSkeleton.skeletonDataName = "reward_coin";
  // An empty object under the coin that serves only as a position.
  engine::GameObject& bone = Child(coin, "Target");
  badge.coinTargetBone = &bone.transform();
  // Starts hidden, so a new badge shows the item and not the coin; the pointers to the coin and
  // its bone work all the same.
  coin.SetActive(false);
  badge.coinSpine = &coinSkeleton;
  // The move and the scale have equal numbers and differ only in easing. Half way through, InQuad
  // has covered 25% and InExpo about 3%, so the item keeps its size for most of the way and
  // changes it near the end.
  badge.itemMoveConfig = {0.8f, 0.0f, 0.0f, tween::Ease::InQuad};
  badge.itemScaleConfig = {0.8f, 0.0f, 0.0f, tween::Ease::InExpo};
}

// X and Minutes share the spot (5, 0), because RewardItemController's Awake turns on exactly one
// of them. The count stands beside them and shows in both cases.
void RewardViewTemplates::BuildRewardItem(engine::GameObject& root) {
  Place(root, {100, 60});
  auto& item = root.AddComponent<RewardItemController>();
  engine::GameObject& icon = Child(root, "Icon");
  Place(icon, {50, 50}, {-25, 0});
  // The coin is also the fallback: it stays when no sprite is found for the reward's kind.
  item.image = &Picture(icon, "coin");
  engine::GameObject& x = Child(root, "X");
  Place(x, {20, 40}, {5, 0});
  Label(x, "Text", 26, {20, 40}, {}, engine::Color::White()).SetText("x");
  item.xText = &x;
  item.countText = &Label(root, "Count", 28, {50, 40}, {30, 0}, engine::Color::White());
  engine::GameObject& minutes = Child(root, "Minutes");
  Place(minutes, {30, 40}, {5, 0});
  Label(minutes, "Text", 24, {30, 40}, {}, engine::Color::White()).SetText("m");
  item.minutesText = &minutes;
}

// The backdrop comes first and lies behind everything. Unlike the plain rewards canvas, the
// rewards container gets no layout group here, so its children are not arranged by the template.
void RewardViewTemplates::BuildTeamChestCanvas(engine::GameObject& root) {
  ScreenRoot(root, ScreenSortingOrder);
  auto& chest = root.AddComponent<RewardsCanvasTeamChestController>();
  engine::GameObject& backdrop = Child(root, "Backdrop");
  Place(backdrop, {4000, 4000});
  Picture(backdrop, "white", engine::Color{0, 0, 0, 0.7f}, true);
  chest.title = &Label(root, "Title", 64, {700, 100}, {0, 420}, engine::Color::White());
  chest.title->SetText("Team chest");
  engine::GameObject& holder = Child(root, "ChestHolder");
  Place(holder, {360, 360}, {0, 60});
  engine::GameObject& image = Child(holder, "Chest");
  Place(image, {360, 360});
  chest.chestImage = &Picture(image, "sprites/teamChestIcon");
  chest.openedChest = "sprites/teamChestIcon";
  engine::GameObject& rewards = Child(root, "Rewards");
  chest.rewardsContainer = &Place(rewards, {700, 200}, {0, -220});
  chest.description = &Label(root, "Description", 40, {700, 80}, {0, 300}, engine::Color::White());
  // Hidden from the start, so a canvas that is given no description shows no empty label; whoever
  // sets the text must also activate the object.
  chest.description->gameObject().SetActive(false);
  // A clear button over the whole screen, created after the chest and the rewards so that it lies
  // above them and a tap anywhere continues. A control added later in this builder would lie above
  // it and take its own taps.
  chest.continueButton = &PressButton(root, "ContinueButton", "white", {4000, 4000}, {});
  chest.continueButton->gameObject().GetComponent<gui::Image>()->color = engine::Color::Clear();
  chest.continueText = &Label(root, "ContinueText", 40, {600, 60}, {0, -460}, engine::Color::White());
  chest.continueText->SetText("Tap to continue");
  chest.scaleAnimationConfig = {0.4f, 0.1f, 0.0f, tween::Ease::OutBack};
  chest.continueTextAnimationConfig = {0.4f, 0.6f, 0.0f, tween::Ease::Linear};
}

void RewardViewTemplates::BuildRewardsCanvas(engine::GameObject& root) {
  // ScreenRoot returns the root's canvas group, which the controller keeps.
  auto& group = ScreenRoot(root, ScreenSortingOrder);
  auto& canvas = root.AddComponent<RewardsCanvasController>();
  canvas.canvasGroup = &group;
  engine::GameObject& backdrop = Child(root, "Backdrop");
  Place(backdrop, {4000, 4000});
  Picture(backdrop, "white", engine::Color{0, 0, 0, 0.7f}, true);
  canvas.title = &Label(root, "Title", 64, {700, 100}, {0, 260}, engine::Color::White());
  canvas.title->SetText("Rewards");
  engine::GameObject& rewards = Child(root, "Rewards");
  canvas.rewardsContainer = &Place(rewards, {700, 200}, {0, 40});
  auto& row = rewards.AddComponent<gui::HorizontalLayoutGroup>();
  // The container's 700 holds four items of 120, as 4 * 120 + 3 * 30 = 570. A fifth would need
  // 720.
  row.spacing = 30;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  canvas.description = &Label(root, "Description", 40, {700, 80}, {0, -140}, engine::Color::White());
  canvas.description->gameObject().SetActive(false);
  canvas.continueButton = &PressButton(root, "ContinueButton", "white", {4000, 4000}, {});
  canvas.continueButton->gameObject().GetComponent<gui::Image>()->color = engine::Color::Clear();
  canvas.continueText = &Label(root, "ContinueText", 40, {600, 60}, {0, -300}, engine::Color::White());
  canvas.continueText->SetText("Tap to continue");
  canvas.scaleAnimationConfig = {0.4f, 0.1f, 0.0f, tween::Ease::OutBack};
  canvas.continueTextAnimationConfig = {0.4f, 0.6f, 0.0f, tween::Ease::Linear};
}

// Binds every path to its builder. Where two fields hold the same path, the earlier line decides,
// so the order matters for shared paths.
void RewardViewTemplates::Register(const app::UIPrefabs& prefabs) {
  for (const std::string* path :
       {&prefabs.resourceItem, &prefabs.starterOfferItem, &prefabs.specialOfferItem, &prefabs.nLItem,
        &prefabs.luckyWheelItem, &prefabs.progressiveDiscountItem, &prefabs.missionsItem,
        &prefabs.chainOfferResourceItem, &prefabs.endlessTreasureResourceItem, &prefabs.rewardBoxResourceItem,
        &prefabs.prizeInBoxResourceItem, &prefabs.newMissionResourceItem})
    RegisterOnce(*path, BuildResourceItem);
  RegisterOnce(prefabs.RewardItem, BuildRewardItem);
  // Both boxes look and behave alike; what sets them apart is the data given to each.
  RegisterOnce(prefabs.rewardBox, BuildRewardBox);
  RegisterOnce(prefabs.purchaseRewardBox, BuildRewardBox);
  RegisterOnce(prefabs.rewardBoxBadge, BuildRewardBoxBadge);
  RegisterOnce(prefabs.teamChestRewardCanvas, BuildTeamChestCanvas);
  RegisterOnce(prefabs.IslandTreasureRewards, BuildRewardsCanvas);
  RegisterOnce(prefabs.PrizeInBoxRewardsCanvas, BuildRewardsCanvas);
}

}  // namespace tilvane::ui
