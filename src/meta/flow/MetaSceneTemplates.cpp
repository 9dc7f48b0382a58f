#include "meta/flow/MetaSceneTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/RainbowAdPopupController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;
const Color Ink{0.25f, 0.18f, 0.12f, 1.0f};

GameObject& Child(GameObject& parent, const char* name) { return GameObject::Create(name, &parent.transform()); }

gui::RectTransform& Place(GameObject& go, Vector2 size, Vector2 at = {}) {
  auto& rect = go.AddComponent<gui::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return rect;
}

gui::Image& Picture(GameObject& go, const char* sprite, bool raycastTarget) {
  auto& image = go.AddComponent<gui::Image>();
  image.sprite = sprite;
  image.raycastTarget = raycastTarget;
  return image;
}

gui::Text& Label(GameObject& parent, const char* name, const char* text, int size, Vector2 box, Vector2 at, Color color) {
  GameObject& go = Child(parent, name);
  Place(go, box, at);
  auto& label = go.AddComponent<gui::Text>();
  label.fontSize = size;
  label.alignment = gui::TextAnchor::MiddleCenter;
  label.color = color;
  label.raycastTarget = false;
  label.SetText(text);
  return label;
}

// A popup's canvas, panel, title and corner close button.
template <class TPopup>
void TitledPopup(GameObject& root, const char* title) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, {880, 640});
  Picture(panel, "popup_bg", true);
  Label(panel, "Title", title, 60, {760, 140}, {0, 200}, Ink);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
  Label(close, "X", "X", 56, {110, 110}, {}, Color::White());
  root.AddComponent<TPopup>();
}

template <class TComponent>
void Bare(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<TComponent>();
}

void Register(const std::string& path, engine::Resources::Builder builder, const char* name) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder), name);
}

}  // namespace

void RegisterMetaSceneTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.LivesPopup, [](GameObject& root) { TitledPopup<LivesPopupController>(root, "Lives"); }, "LivesPopup");
  Register(prefabs.RainbowAdPopup, [](GameObject& root) { TitledPopup<RainbowAdPopupController>(root, "Free Rainbow"); },
           "RainbowAdPopup");
  Register(prefabs.levelsComingSoonPopup,
           [](GameObject& root) { TitledPopup<LevelsComingSoonPopup>(root, "New levels coming soon"); },
           "LevelsComingSoonPopup");
  Register(prefabs.fastForward, Bare<FastForwardController>, "FastForward");
  Register(prefabs.NameInputPopup, Bare<NameInputPopupController>, "NameInputPopup");
  Register(prefabs.mapItemPreviewController, Bare<MapItemPreviewController>, "MapItemPreviewController");
}

}  // namespace tilvane::meta
