/*
 * Builds the common shell of a popup on an empty root: canvas, panel, title and close button. The
 * PopupUIController is added early and receives the canvas group and the close button as they are
 * made, while the content is left to the caller.
 */
#include "ui/kit/TitledPopupFrame.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::ui {
namespace {
// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;
}  // namespace

void BuildTitledPopupFrame(engine::GameObject& root, const std::string& titleKey, const std::string& title) {
  using namespace gui::widgets;
  using engine::Color;
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  engine::GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 640});
  Picture(panel, "popup_bg", Color::White(), true);
  gui::Text& titleText = Label(panel, "Title", 60, {760, 140}, {0, 200}, Ink);
  // The given text is set before the localized label is attached with its key.
  titleText.SetText(title);
  LocalizedLabel::Attach(titleText, titleKey);
  engine::GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  // Both anchors sit on the panel's top right corner, so the button stays with that corner
  // whatever the panel's size; the offset then moves it 30 units left and 30 down.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
}

}  // namespace tilvane::ui
