/*
 * Builds the widgets that the team screens share: popup frame, badge, text input, captioned button
 * and lists. Each builder adds a child under the given parent, places it, attaches its components
 * and returns the part the caller goes on to use. For the frame and the scroll list that part is
 * an inner object, so callers must add their content to the returned object and not to the one
 * they passed in. DaysOrClock builds nothing and only sets up an existing timer.
 */
#include "teams/screens/TeamWidgets.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::teams::teamwidgets {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject& PopupFrame(GameObject& root, Vector2 size, bool cornerClose) {
  auto& group = ScreenRoot(root, PopupSortingOrder);
  auto& popup = root.AddComponent<ui::PopupUIController>();
  // Gives the popup component the group that ScreenRoot made for this same root.
  popup.CanvasGroup = &group;
  // Made before the panel, so that the panel lies over it.
  GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.55f}, true);
  GameObject& panel = Child(root, "Panel");
  Place(panel, size);
  Picture(panel, "popup_bg", Color::White(), true);  // taps on the panel do not reach the backdrop
  if (cornerClose) {
    GameObject& close = Child(panel, "CloseButton");
    auto& rect = Place(close, {110, 110});
    // Place comes first, then the anchors move to the panel's top right corner; the offset puts
    // the button 30 units in from both edges.
    rect.anchorMin = rect.anchorMax = {1, 1};
    rect.anchoredPosition = {-30, -30};
    Picture(close, "icon_close", Color::White(), true);
    popup._closeButton = &close.AddComponent<gui::Button>();
  }
  return panel;
}

TeamBadgePopUpController& Badge(GameObject& parent, const char* name, float size, Vector2 at, bool preview) {
  GameObject& go = Child(parent, name);
  Place(go, {size, size}, at);
  // The cast gives both branches the same type, which the conditional needs in order to yield one
  // reference.
  TeamBadgePopUpController& badge = preview ? static_cast<TeamBadgePopUpController&>(go.AddComponent<TeamBadgePreviewController>())
                                            : go.AddComponent<TeamBadgePopUpController>();
  GameObject& background = Child(go, "Background");
  Place(background, {size, size});
  badge.background = &Picture(background, "circle", Color{0.22f, 0.45f, 0.78f, 1});
  GameObject& icon = Child(go, "Icon");
  // The icon takes 60 percent of the badge, so a badge of 90 has an icon of 54 with the background
  // showing around it.
  Place(icon, {size * 0.6f, size * 0.6f});
  badge.icon = &Picture(icon, "star", Color{1, 0.84f, 0.3f, 1});
  return badge;
}

gui::InputField& TextInput(GameObject& parent, const char* name, Vector2 size, Vector2 at, std::string_view placeholder) {
  GameObject& field = Child(parent, name);
  Place(field, size, at);
  Picture(field, "panel_light", Color::White(), true);
  auto& input = field.AddComponent<gui::InputField>();
  // The placeholder and the typed text get the same box, smaller than the field: a 600 by 100
  // field leaves 560 by 90.
  auto& hint = Label(field, "Placeholder", 36, {size.x - 40, size.y - 10}, {}, Color{0.45f, 0.4f, 0.35f, 1});
  hint.SetText(std::string(placeholder));
  input.placeholder = &hint;
  auto& shown = Label(field, "Text", 38, {size.x - 40, size.y - 10}, {});
  // Typed markup is shown as plain characters and can't change how the text looks.
  shown.richText = false;
  input.textComponent = &shown;
  return input;
}

gui::Button& CaptionButton(GameObject& parent, const char* name, std::string_view sprite, std::string_view caption,
                           Vector2 size, Vector2 at, int textSize) {
  gui::Button& button = PressButton(parent, name, sprite, size, at);
  // The label is as large as the button, so a caption has the full button area.
  Label(button.gameObject(), "Label", textSize, size, {}, Color::White()).SetText(std::string(caption));
  return button;
}

// A plain column without mask or scrolling; ScrollList is the one for rows that may not fit.
GameObject& VerticalList(GameObject& parent, const char* name, Vector2 size, Vector2 at, float spacing) {
  GameObject& list = Child(parent, name);
  Place(list, size, at);
  auto& layout = list.AddComponent<gui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.childAlignment = gui::TextAnchor::UpperCenter;
  return list;
}

// Returns the content object inside the view, and rows belong there. The view itself keeps the
// given size and can be reached through the optional scroll pointer.
GameObject& ScrollList(GameObject& parent, const char* name, Vector2 size, Vector2 at, float spacing,
                       gui::ScrollRect** scroll) {
  GameObject& view = Child(parent, name);
  auto& viewport = Place(view, size, at);
  // A see-through backdrop takes the drags that start between rows.
  Picture(view, "white", Color{1, 1, 1, 0}, true);
  // Cuts off the rows that reach beyond the view.
  view.AddComponent<gui::RectMask2D>();
  auto& scrollRect = view.AddComponent<gui::ScrollRect>();
  scrollRect.horizontal = false;
  scrollRect.viewport = &viewport;
  GameObject& content = Child(view, "Content");
  auto& contentRect = Place(content, size);
  // Anchors and pivot at the top centre keep the first row at the top edge, so the content grows
  // downwards.
  contentRect.anchorMin = {0.5f, 1.0f};
  contentRect.anchorMax = {0.5f, 1.0f};
  contentRect.pivot = {0.5f, 1.0f};
  auto& column = content.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = spacing;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  // The height follows the rows, replacing the height given above; without this the content would
  // stay as tall as the view.
  content.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scrollRect.content = &contentRect;
  // Callers that don't need the scroll component pass null.
  if (scroll != nullptr) *scroll = &scrollRect;
  return content;
}

void DaysOrClock(ui::TimerController& countdown) {
  // Days and clock share one text object, so remainedTimeText must be set before this call;
  // otherwise a null pointer is copied.
  countdown.remainedDaysText = countdown.remainedTimeText;
  countdown.remainedDaysLabel.tableEntryReference.key = "timer.days";
  countdown.remainedDaysLabel.defaultValue = "{0} days";
}

}  // namespace tilvane::teams::teamwidgets
