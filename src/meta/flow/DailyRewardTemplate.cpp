/*
 * Builds the calendar's object tree in code and fills in the pointers that DailyRewardController
 * and DayCardController work with. DailyRewardCanvas is the builder: it makes the root, the panel,
 * the blur and the continue layer, then has DayCard make seven cards that share one centre point
 * and that layer. RegisterDailyRewardTemplate hands the builder to Resources under a path. The
 * order of the cards matters, because the controller finds a day by its index.
 */
#include "meta/flow/DailyRewardTemplate.h"

#include <string>

#include "meta/flow/DailyRewardController.h"
#include "meta/flow/DayCardController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;

gui::Text& Localized(GameObject& parent, const char* name, int size, Vector2 box, Vector2 at, const char* key, const char* english,
                     Color color = Ink) {
  // The English text is written before the localized label is attached, so it cannot overwrite
  // anything the label sets.
  gui::Text& text = Label(parent, name, size, box, at, color);
  text.SetText(english);
  ui::LocalizedLabel::Attach(text, key);
  return text;
}

// The timing of an animated piece; what shows is drawn by the pictures beside it.
anim::SkeletonAnimation& Timing(GameObject& parent, const char* name, const char* skeleton) {
  GameObject& holder = Child(parent, name);
  Place(holder, {10, 10});
  auto& spine = holder.AddComponent<anim::SkeletonAnimation>();
  spine.skeletonDataName = skeleton;
  // Zero alpha keeps the skeleton itself invisible while its animations can still be started by
  // name.
  spine.color = Color{1, 1, 1, 0};
  return spine;
}

// Makes one card and its controller. The centre and the continue layer are taken by reference and
// kept as pointers, so both must exist before the first card and last as long as the cards.
DayCardController& DayCard(GameObject& parent, int day, Vector2 size, Vector2 at, engine::Transform& center,
                           engine::Transform& continueLayer) {
  GameObject& card = Child(parent, ("Day" + std::to_string(day)).c_str());
  Place(card, size, at);
  Picture(card, day == 7 ? "Daily/BigCard" : "Daily/Card");
  auto& controller = card.AddComponent<DayCardController>();
  controller.cardSkeleton = &Timing(card, "CardSkeleton", "dailyRewardCard");
  // The key and the default both carry the day as "{0}"; SetupCard picks one and puts the number
  // in.
  controller.dayLocalizedString.tableEntryReference.key = "dailyReward.day";
  controller.dayLocalizedString.defaultValue = "Day {0}";
  // The day and today labels share one spot, 34 below the top edge: on a card 300 high that is y =
  // 150 - 34 = 116. SetupCard leaves one of them active.
  controller.dayText = &Label(card, "DayText", 34, {size.x, 50}, {0, size.y / 2 - 34}, Color::White());
  controller.todayText = &Localized(card, "TodayText", 34, {size.x, 50}, {0, size.y / 2 - 34}, "dailyReward.today", "Today",
                                    Color::FromHex("#FFE082"));
  GameObject& box = Child(card, "BoxContainer");
  Place(box, {10, 10}, {0, -16});
  controller.boxContainer = &box.transform();
  GameObject& item = Child(card, "Item");
  Place(item, {110, 110}, {0, -16});
  controller.itemImage = &Picture(item, "white");
  controller.itemImage->preserveAspect = true;
  GameObject& tick = Child(item, "Taken");
  Place(tick, {56, 56}, {40, -40});
  Picture(tick, "Daily/Taken");
  // Off until SetupCard finds that the day has been taken. The tick is a child of the item, so
  // icon and tick appear together.
  item.SetActive(false);
  controller.item = &item;
  controller.centerPosition = &center;
  controller.continueCanvas = &continueLayer;
  return controller;
}

void DailyRewardCanvas(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  auto& popup = root.AddComponent<DailyRewardController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {960, 1240});
  Picture(panel, "popup_bg", Color::White(), true);
  // Only the panel's group is faded by the continue tap. The continue layer hangs from the root,
  // outside that group, so the box moved there does not fade with the cards.
  popup.canvasGroups.push_back(&panel.AddComponent<gui::CanvasGroup>());
  Localized(panel, "Title", 60, {760, 100}, {0, 540}, "popup.dailyReward", "Daily reward");
  popup.decorations = &Timing(panel, "Decorations", "dailyRewardDecorations");

  // An empty marker: the cards read its position as the place where the box opens.
  GameObject& center = Child(root, "CenterPosition");
  Place(center, {10, 10}, {0, 60});

  GameObject& blur = Child(root, "BlurOverlay");
  Place(blur, {4000, 4000});
  Picture(blur, "dim", Color::White(), true);
  popup.blurOverlay = &blur;

  GameObject& continueLayer = Child(root, "ContinueCanvas");
  Place(continueLayer, {960, 1240});
  popup.continueCanvas = &continueLayer;

  // Days 1 to 6 in two rows of three, the big seventh day across the foot.
  const Vector2 small{260, 300};
  for (int day = 1; day <= 6; ++day) {
    // Day 5 gives row 4 / 3 = 1 and column 4 % 3 = 1, so x = 0 and y = 300 - 330 = -30. Steps of
    // 290 and 330 leave a gap of 30 between cards of 260 by 300.
    const int row = (day - 1) / 3;
    const int column = (day - 1) % 3;
    popup.dayCardControllers.push_back(
        &DayCard(panel, day, small, {(column - 1) * 290.0f, 300.0f - row * 330.0f}, center.transform(), continueLayer.transform()));
  }
  // Added last so that it lands at index 6. Its width of 840 spans the three columns, 3 * 260 + 2
  // * 30, and y = -360 is where a third row would fall.
  popup.dayCardControllers.push_back(&DayCard(panel, 7, {840, 300}, {0, -360}, center.transform(), continueLayer.transform()));

  gui::Button& open = PressButton(panel, "OpenButton", "button_green", {320, 110}, {0, -560});
  Localized(open.gameObject(), "Label", 44, {320, 110}, {}, "dailyReward.open", "Open", Color::White());
  popup.openButton = &open;
  // A child of the continue layer, so it needs both the layer and its own object active to show.
  gui::Button& next = PressButton(continueLayer, "ContinueButton", "button_green", {320, 110}, {0, -420});
  Localized(next.gameObject(), "Label", 44, {320, 110}, {}, "dailyReward.continue", "Continue", Color::White());
  popup.continueButton = &next;
}

}  // namespace

// An empty path is ignored, and a repeated call with the same path changes nothing. The builder is
// only handed over here, not run.
void RegisterDailyRewardTemplate(const std::string& path) {
  if (!path.empty() && !engine::Resources::HasTemplate(path))
    engine::Resources::RegisterTemplate(path, DailyRewardCanvas, "DailyRewardCanvas");
}

}  // namespace tilvane::meta
