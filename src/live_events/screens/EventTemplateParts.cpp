/*
 * Assembles widget trees in code for the event screens. Each builder adds children and components
 * under a given parent and stores pointers to them in the controller it fills, or returns the part
 * the caller goes on with. The larger builders rest on the smaller ones: the green button gets its
 * label through EventCaption, and the timer its days text through EventTextEntry.
 */
#include "live_events/screens/EventTemplateParts.h"

#include "live_events/screens/LiveEventHudButtonController.h"
#include "live_events/screens/LiveEventText.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

namespace {
// Drawn above the map's screens and its heads-up display, like every map popup.
constexpr int SortingOrder = 500;
}  // namespace

app::LocalizationEntry EventTextEntry(const char* key, const char* fallback) {
  app::LocalizationEntry entry;
  entry.tableEntryReference.key = key;
  entry.defaultValue = fallback;
  return entry;
}

gui::Text& EventCaption(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, const char* key,
                        const char* text, Color color) {
  gui::Text& label = Label(parent, name, size, box, at, color);
  // The fixed text goes in before the localizer is attached, so it cannot overwrite anything the
  // localizer writes.
  label.SetText(text);
  ui::LocalizedLabel::Attach(label, key, LiveEventsTable);
  return label;
}

GameObject& EventPopupFrame(GameObject& root, ui::PopupUIController& ui, engine::Vector2 size, std::string_view panelSprite) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  // The frame fills in the popup controller's canvas group here and its close button further down,
  // so the caller has neither to connect itself.
  ui.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, size);
  Picture(panel, panelSprite, Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  // Both anchors sit on the panel's top right corner, so the button follows that corner at any
  // panel size, and the offset below pulls it 30 inwards on each axis.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

ui::TimerController& EventTimer(GameObject& parent, engine::Vector2 size, engine::Vector2 at, int textSize) {
  GameObject& timer = Child(parent, "Timer");
  Place(timer, size, at);
  Picture(timer, "league_timer");
  auto& controller = timer.AddComponent<ui::TimerController>();
  // The texts get a margin inside the picture: a timer of 200 by 50 leaves them a box of 190 by
  // 44.
  const engine::Vector2 box{size.x - 10, size.y - 6};
  controller.remainedTimeText = &Label(timer, "Time", textSize, box, {}, Color::White());
  controller.remainedDaysText = &Label(timer, "Days", textSize, box, {}, Color::White());
  // The {0} in the fallback is the slot for the number of days.
  controller.remainedDaysLabel = EventTextEntry("timer.days", "{0} days");
  return controller;
}

gui::Button& EventGreenButton(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at, const char* key,
                              const char* caption) {
  gui::Button& button = PressButton(parent, name, "button_green", size, at);
  // The caption is a child of the button and is inset from its size: a button of 300 by 100 gets a
  // text box of 270 by 80.
  EventCaption(button.gameObject(), "Label", 42, {size.x - 30, size.y - 20}, {}, key, caption);
  return button;
}

void EventHudButton(engine::GameObject& root, LiveEventHudButtonController& button) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  Picture(root, "circle", engine::Color{0.25f, 0.2f, 0.55f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  engine::GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 8});
  button.spriteRenderer = &Picture(icon, "white", engine::Color::White());
  engine::GameObject& timer = Child(root, "Timer");
  // Measured from the centres, the pill covers -44 to -80, so it hangs 5 below the button's lower
  // edge at -75 and starts just under the icon, which ends at -42.
  Place(timer, {150, 36}, {0, -62});
  Picture(timer, "pill", engine::Color{0, 0, 0, 0.55f});
  // This button's timerController field takes the text label itself, not a TimerController as in
  // EventTimer.
  button.timerController = &Label(timer, "Time", 22, {150, 36}, {}, engine::Color::White());
}

}  // namespace tilvane::live_events
