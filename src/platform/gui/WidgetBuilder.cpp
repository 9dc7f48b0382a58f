/*
 * Builds widget objects by adding components in code and returns a reference for further setup.
 * Label and PressButton create their own child and place it, while Place, Picture and ScreenRoot
 * add to an object the caller already has.
 */
#include "platform/gui/WidgetBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace tilvane::gui::widgets {

using engine::GameObject;

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

RectTransform& Place(GameObject& go, engine::Vector2 size, engine::Vector2 at) {
  // Adds a rectangle on each call. Label and PressButton have already done this for their objects,
  // so change the rectangle they have instead of placing them again.
  auto& rect = go.AddComponent<RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

Image& Picture(GameObject& go, std::string_view sprite, engine::Color color, bool raycastTarget) {
  auto& image = go.AddComponent<Image>();
  image.sprite = sprite;
  image.color = color;
  image.raycastTarget = raycastTarget;
  return image;
}

Text& Label(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at,
            engine::Color color) {
  GameObject& go = Child(parent, name);
  Place(go, box, at);
  auto& text = go.AddComponent<Text>();
  text.fontSize = size;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = color;
  // A label laid over a button must not take the presses meant for it. Wrapping and truncation
  // stay at Text's defaults.
  text.raycastTarget = false;
  return text;
}

Button& PressButton(GameObject& parent, const char* name, std::string_view sprite, engine::Vector2 size,
                    engine::Vector2 at) {
  GameObject& go = Child(parent, name);
  Place(go, size, at);
  // Picture leaves raycastTarget off by default; a button needs it on to have an area that can be
  // hit.
  Picture(go, sprite, engine::Color::White(), true);
  return go.AddComponent<Button>();
}

CanvasGroup& ScreenRoot(GameObject& root, int sortingOrder) {
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  root.AddComponent<CanvasScaler>();
  return root.AddComponent<CanvasGroup>();
}

// Returns the same object, so the call can wrap the expression that built it.
GameObject& Hidden(GameObject& go) {
  go.SetActive(false);
  return go;
}

}  // namespace tilvane::gui::widgets
