#include "teams/screens/TeamPanelController.h"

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
#include "ui/kit/PopupUIController.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int PopupSortingOrder = 500;  // with the other popups: above the map, below the loading overlay
const Color Ink{0.29f, 0.18f, 0.12f, 1.0f};

void BuildPanel(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 640});
  Picture(panel, "popup_bg", Color::White(), true);
  Label(panel, "Title", 60, {760, 140}, {0, 200}, Ink).SetText("Team");
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
  Label(close, "X", 56, {110, 110}, {}, Color::White()).SetText("X");
  root.AddComponent<TeamPanelController>();
}

}  // namespace

void TeamPanelController::RegisterTemplate() {
  engine::Resources::RegisterTemplate(TemplatePath, BuildPanel, "TeamPanel");
}

}  // namespace tilvane::teams
