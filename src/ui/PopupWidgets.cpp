/*
 * Assembles popup parts as child objects, adding a rectangle and then the widgets that draw or
 * take input. Screen makes the canvas and returns the panel that callers fill; Button and Field
 * build on Label for their text. The returned references point to components owned by the object
 * tree, so they last no longer than the popup's objects.
 */
#include "ui/PopupWidgets.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::ui {
namespace {

using engine::GameObject;
using engine::Vector2;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

// Adds the rectangle component itself, so it is called once per new object; both size and position
// are in the parent's interface units.
gui::RectTransform& Rect(GameObject& go, Vector2 size, Vector2 at) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

}  // namespace

GameObject& PopupWidgets::Screen(GameObject& root, int sortingOrder) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = sortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  root.AddComponent<gui::CanvasGroup>();
  // The shade is created before the panel, making it the earlier child of the root.
  GameObject& shade = Child(root, "Shade");
  shade.AddComponent<gui::RectTransform>().StretchToParent();
  auto& dim = shade.AddComponent<gui::Image>();
  dim.sprite = "white";
  dim.color = engine::Color{0, 0, 0, 0.6f};  // also stops presses reaching what lies below
  GameObject& panel = Child(root, "Panel");
  Rect(panel, {900, 900}, {0, 0});
  auto& background = panel.AddComponent<gui::Image>();
  background.sprite = "white";
  background.color = engine::Color{0.16f, 0.2f, 0.3f, 1};
  return panel;
}

gui::Text& PopupWidgets::Label(GameObject& parent, const char* name, const std::string& text, int size, Vector2 box,
                               Vector2 at) {
  GameObject& go = Child(parent, name);
  Rect(go, box, at);
  auto& label = go.AddComponent<gui::Text>();
  label.fontSize = size;
  label.alignment = gui::TextAnchor::MiddleCenter;
  label.color = engine::Color::White();
  // The label ignores presses, so a caption covering a whole button does not take the presses
  // meant for it.
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

gui::Button& PopupWidgets::Button(GameObject& parent, const char* name, const std::string& caption, Vector2 at) {
  GameObject& go = Child(parent, name);
  Rect(go, {380, 120}, at);
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = "white";
  image.color = engine::Color{0.3f, 0.6f, 0.35f, 1};
  auto& button = go.AddComponent<gui::Button>();
  // The caption's box equals the button's 380 by 120, which centres the text over the full face.
  Label(go, "Label", caption, 44, {380, 120}, {0, 0});
  return button;
}

gui::InputField& PopupWidgets::Field(GameObject& parent, const char* name, const std::string& placeholder,
                                     int characterLimit, Vector2 at) {
  GameObject& go = Child(parent, name);
  Rect(go, {760, 110}, at);
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = "white";
  image.color = engine::Color{0.95f, 0.95f, 0.95f, 1};
  auto& field = go.AddComponent<gui::InputField>();
  field.characterLimit = characterLimit;
  // The 740 by 100 text box sits inside the 760 by 110 field, leaving 10 units at each side and 5
  // above and below.
  auto& text = Label(go, "Text", "", 40, {740, 100}, {0, 0});
  // Label makes its text white, which would hardly show on this near-white field, so the colour is
  // replaced afterwards.
  text.color = engine::Color{0.1f, 0.1f, 0.1f, 1};
  field.textComponent = engine::Ref<gui::Text>(&text);
  auto& hint = Label(go, "Placeholder", placeholder, 40, {740, 100}, {0, 0});
  hint.color = engine::Color{0.5f, 0.5f, 0.5f, 1};
  // The hint shares the typed text's box and size, so both appear at the same spot.
  field.placeholder = engine::Ref<gui::Graphic>(&hint);
  return field;
}

}  // namespace tilvane::ui
