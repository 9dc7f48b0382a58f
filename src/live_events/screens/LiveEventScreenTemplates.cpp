#include "live_events/screens/LiveEventScreenTemplates.h"

#include "app/config/UIPrefabs.h"
#include "live_events/screens/LiveEventInfoPopupController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Drawn above the map's screens and its heads-up display, like every map popup.
constexpr int SortingOrder = 500;

// The shared frame: backdrop, panel, header and close button. Returns the panel.
GameObject& Frame(GameObject& root, ui::PopupUIController& ui) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  ui.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {800, 900});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

void BuildLiveEventPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LiveEventPopupController>();
  GameObject& panel = Frame(root, ui);
  GameObject& picture = Child(panel, "Picture");
  Place(picture, {420, 320}, {0, 170});
  popup.imageSpriteRenderer = &Picture(picture, "panel_light");
  popup.textRTLTMP = &Label(panel, "Text", 36, {680, 180}, {0, -80});
  GameObject& timer = Child(panel, "Timer");
  Place(timer, {300, 70}, {0, 390});
  Picture(timer, "panel");
  popup.timerController = &Label(timer, "Time", 32, {280, 60}, {}, Color::White());
  popup.button = &PressButton(panel, "Button", "button_green", {420, 130}, {0, -320});
  popup.buttonRTLTMP = &Label(popup.button->gameObject(), "Label", 46, {380, 110}, {}, Color::White());
  popup.infoButton = &PressButton(panel, "InfoButton", "panel", {90, 90}, {-330, 390});
}

void BuildLiveEventInfoPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LiveEventInfoPopupController>();
  GameObject& panel = Frame(root, ui);
  GameObject& picture = Child(panel, "Picture");
  Place(picture, {420, 320}, {0, 170});
  popup.imageSpriteRenderer = &Picture(picture, "panel_light");
  popup.textRTLTMP = &Label(panel, "Text", 34, {680, 260}, {0, -110});
  popup.button = &PressButton(panel, "Button", "button_green", {420, 130}, {0, -320});
  popup.buttonRTLTMP = &Label(popup.button->gameObject(), "Label", 46, {380, 110}, {}, Color::White());
  popup.buttonRTLTMP->SetText("OK");
}

}  // namespace

void RegisterLiveEventScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(prefabs.liveEventPopup))
    engine::Resources::RegisterTemplate(prefabs.liveEventPopup, BuildLiveEventPopup);
  if (!engine::Resources::HasTemplate(prefabs.liveEventInfoPopup))
    engine::Resources::RegisterTemplate(prefabs.liveEventInfoPopup, BuildLiveEventInfoPopup);
}

}  // namespace tilvane::live_events
