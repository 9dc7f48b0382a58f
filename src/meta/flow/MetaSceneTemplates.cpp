#include "meta/flow/MetaSceneTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LevelsComingSoonPopup.h"
#include "meta/flow/LivesPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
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
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Above the map's screens, below the loading overlay, like every popup.
constexpr int PopupSortingOrder = 500;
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
  Picture(panel, "popup_bg", Color::White(), true);
  Label(panel, "Title", 60, {760, 140}, {0, 200}, Ink).SetText(title);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
  Label(close, "X", 56, {110, 110}, {}, Color::White()).SetText("X");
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
  Register(prefabs.objectVariations,
           [](GameObject& root) { TitledPopup<ObjectVariationsPopupController>(root, "Choose a look"); },
           "ObjectVariationsPopup");
  Register(prefabs.fastForward, Bare<FastForwardController>, "FastForward");
  Register(prefabs.NameInputPopup, Bare<NameInputPopupController>, "NameInputPopup");
  Register(prefabs.mapItemPreviewController, Bare<MapItemPreviewController>, "MapItemPreviewController");
}

}  // namespace tilvane::meta
